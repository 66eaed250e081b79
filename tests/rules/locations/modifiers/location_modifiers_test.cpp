/*
 * Checks which modifiers apply to a location and what they do to chances, experience, levels,
 * prices, loot, final rewards and rooms. The fixture installs the services over small registries,
 * and its helper adds modifiers to one cave, one at a time and in order. A test then asks a
 * provider or service with the attributes of the cave, which looks up the modifiers, decides which
 * ones trigger and applies them. Chances are 1, 0 or less in tests of an effect, so that no result
 * there depends on luck.
 */
#include "platform/base/json/json.h"
#include "rules/locations/final_container/final_container_generator.h"
#include "rules/locations/modifiers/location_modifier_activator.h"
#include "rules/locations/modifiers/location_modifier_value_providers.h"
#include "rules/locations/modifiers/room_modifiers.h"
#include "rules/maze/maze_registry.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/location_rules/location_rules.h"

namespace Orvane::Rules {
namespace {

using Source = LocationGenerationSourceType;

constexpr Core::LocationId Cave{1};
constexpr Core::ItemId Wood{1};
constexpr Core::ItemId Ore{2};
constexpr Core::ItemId Sword{3};

struct LocationModifiers : Testing::ContainerTest {
    LocationModifiers() {
        // Location 9 belongs to the maze through biome 1 and so gets modifier 50; the cave is not
        // part of it and has only the modifiers that a test gives it.
        group->Define(Testing::MakeSingletonRegistry<MazeRegistry>(
            R"({"LocationModifierIds": [50], "FloorToBioms": [{"Bioms": [1]}]})"));
        group->Define(Testing::MakeRegistry<MazeBiomLocationsRegistry>(R"({"1": {"BigLocationId": 9}})"));
        Testing::DefineLocationRuleInputs(*group);
        Configure<Configuration::ItemRegistry>(
            R"({"1": {"StackSize": 99}, "2": {"StackSize": 99}, "3": {"Type": "Weapon", "StackSize": 1}})");
        Install(&LocationModifierActivator::Install);
    }

    // Gives the cave one more modifier, numbered from 1.
    void Give(std::string_view type, std::string_view parameters, float chance = 1, std::string_view groups = "") {
        // The count is read before the new element is in, so the first id is 1. Afterwards the
        // size equals the new id, which the format call below relies on.
        own.emplace_back(CountOf(own) + 1);
        // Doubled braces are literal ones for the formatter. Entries from earlier calls stay in
        // the registry, so modifiers pile up over a test.
        Configure<LocationModifierRegistry>(fmt::format(
            R"({{"{}": {{"Parameters": {}, "LocationModifierType": "{}", "TriggerChance": {{"DefaultValue": {}}}, "GroupIds": [{}]}}}})",
            own.size(), parameters, type, chance, groups));
        const auto byTier = group->Cast<LocationModifiersByTierRegistry>();
        // The cave has a single entry by tier, so the old one is taken out before the longer list
        // goes in.
        byTier->Remove(Core::ConfigId(Cave.Value));
        byTier->Add(Cave, {.DefaultValue = own});
    }

    std::vector<float> Chances() const {
        std::vector<float> chances;
        for (const auto& modifier : group->Cast<ILocationModifierProvider>()->GetModifiers(cave)) {
            chances.push_back(modifier.Chance);
        }
        return chances;
    }

    std::vector<int> IdsFor(const LocationModifierAttributes& attributes) const {
        std::vector<int> ids;
        for (const auto& modifier : group->Cast<ILocationModifierProvider>()->GetModifiers(attributes)) {
            ids.push_back(modifier.LocationModifierId.Value);
        }
        return ids;
    }

    // Works on a copy, so a test can compare the result with the list it passed in.
    State::ItemList Modified(State::ItemList items, Source source = Source::Chest) const {
        group->Cast<ILocationModifierGenerationService>()->ModifyResult(items, source, cave);
        return items;
    }

    LocationModifierAttributes cave{.LocationId = Cave, .LocationTier = 1, .LocationRank = 2};
    std::vector<Core::LocationModifierId> own;
};

TEST_F(LocationModifiers, AnEntryIsReadByItsTypeAndWrittenBack) {
    // The parameters stand before the type here, so the reader cannot know their kind when it
    // meets them. Writing the entry and reading it again checks both directions at once.
    const std::string text = ToJson(FromJson<LocationModifierEntry>(
        R"({"Parameters": {"ItemIds": [4], "GenerationSourcesMask": 3, "Multipliers": {"DefaultValue": 2}}, "Comment": "", "LocationModifierType": 8})"));
    const auto entry = FromJson<LocationModifierEntry>(text);
    const auto* parameters = entry.Parameters.As<LocationModifierItemCountMultiplierParameters>();
    ASSERT_TRUE(parameters) << text;
    EXPECT_EQ(parameters->GetByRank(0), 2);
    EXPECT_EQ(parameters->ItemIds, std::vector{Core::ItemId(4)});
    // Mask 3 has no bit for elite units.
    EXPECT_FALSE(parameters->AppliesTo(Source::UnitElite));

    // An entry without a type, one with type 13 and one that repeats a key must each be refused
    // instead of being read in part.
    for (const char* broken : {R"({"Parameters": {}})", R"({"LocationModifierType": 13})",
                               R"({"LocationModifierType": 1, "GroupIds": [], "GroupIds": []})"}) {
        EXPECT_THROW(FromJson<LocationModifierEntry>(broken), JsonException) << broken;
    }
}

TEST_F(LocationModifiers, ComeFromTheSeasonTheMazeAndTheTierInThatOrder) {
    // Tier 1 gets modifier 40 from the interval, whose end is exclusive; other tiers fall back to
    // the default, 7.
    Configure<LocationModifiersByTierRegistry>(R"({"9": {"DefaultValue": [7], "TierToModifiers": [
        {"Interval": {"IncludeStartIndex": 1, "ExcludeEndIndex": 2}, "LocationModifierIds": [40]}]}})");
    const Core::LocationId inMaze(9);
    AstralTideParameters season{.Start = DateTime::FromUnixSeconds(10), .End = DateTime::FromUnixSeconds(20)};
    season.LocationsParameters = {{inMaze, {1 << 1}, {1 << 6}, {Core::LocationModifierId(40)}}};
    group->Cast<AstralTideProvider>()->SetData({.CurrentParameters = season});

    const DateTime during = DateTime::FromUnixSeconds(15);
    // The season gives the first 40, the maze 50 and the tier the second 40; the duplicate is
    // kept.
    EXPECT_EQ(IdsFor({inMaze, 1, 6, during}), (std::vector{40, 50, 40}));
    EXPECT_EQ(IdsFor({inMaze, 1, 6, season.End}), (std::vector{50, 40}));
    EXPECT_EQ(IdsFor({inMaze, 1, 64 + 6, during}), (std::vector{50, 40})) << "a rank past the mask is not rank 6";
    // Tier 2 is not in the season's mask, and it is outside the interval, so only the maze and the
    // default remain.
    EXPECT_EQ(IdsFor({inMaze, 2, 6, during}), (std::vector{50, 7}));
    EXPECT_TRUE(IdsFor({Cave, 1, 6, during}).empty());
}

TEST_F(LocationModifiers, MultipliersScaleChancesAfterAllHaveBeenRolled) {
    Give("EffectOnDeath", "{}", 0.5f, "7");
    Give("TriggerChanceMultiplier", R"({"GroupIds": [7], "Multipliers": {"DefaultValue": 2}})");
    Give("TriggerChanceMultiplier", R"({"Multipliers": {"DefaultValue": 100}})", 0);
    // The first chance doubles from 0.5 to 1 because its group is 7. The multiplier by 100 has
    // chance 0 and never triggers, so it scales nothing, although it names no group and would
    // reach them all.
    EXPECT_EQ(Chances(), (std::vector<float>{1, 1, 0}));

    Give("TriggerChanceMultiplier", R"({"Multipliers": {"DefaultValue": 0.25}})");
    // A multiplier scales its own chance as well, but it has already triggered by then: the first
    // chance is 0.5 * 2 * 0.25 = 0.25, and the last is 1 * 0.25.
    EXPECT_EQ(Chances(), (std::vector<float>{0.25f, 0.25f, 0, 0.25f}));
}

TEST_F(LocationModifiers, ExperienceMultipliesAndLevelsAddUp) {
    Give("ExperienceMultiplier", R"({"ExperienceMultipliers": [9, 1.5]})");
    Give("ExperienceMultiplier", R"({"ExperienceMultipliers": [2]})");
    Give("ExperienceMultiplier", R"({"ExperienceMultipliers": [7]})", -1);
    Give("OpponentLevelAppendix", R"({"LevelAppendixes": [0, 1, 2, 9]})");
    Give("OpponentLevelAppendix",
         R"({"ProgressionType": "Progression", "LevelAppendixesProgression": {"BaseValue": 3}})");

    // 1.5 from the first list times 2 from the second. The one value of the second list also
    // serves tiers and ranks past its end. A chance of -1 never triggers, or the 7 would show.
    EXPECT_EQ(group->Cast<LocationModifierExperienceMultiplierProvider>()->GetExperienceMultiplier(cave), 3);
    // Position 2 of the list, for rank 2, gives 2, and the progression adds its base value of 3.
    EXPECT_EQ(group->Cast<LocationModifierOpponentLevelAppendixProvider>()->GetOpponentLevelAppendix(cave), 5);
}

TEST_F(LocationModifiers, TheFirstOverrideThatTriggersSetsThePrice) {
    const auto prices = group->Cast<ILocationModifierFinalContainerOpenPriceProvider>();
    EXPECT_FALSE(prices->TryGetFinalContainerPrice(cave));

    // The regular price is reached in steps: the location names energy group 1, the group names
    // config 5, and that one holds the price of 10.
    Configure<LocationRegistry>(R"({"1": {"FinalRewardConfig": {"EnergyConfigGroupId": 1}}})");
    Configure<ContainerEnergyConfigGroupRegistry>(R"({"1": {"TierToEnergyConfig": [5]}})");
    Configure<ContainerEnergyConfigRegistry>(R"({"5": {"PriceParameters": {"PriceKeyDefault": 10}}})");
    Give("FinalContainerOpenPriceOverride", R"({"OverridePrice": {"PriceKeyDefault": 1}})", 0);
    // An override that does not trigger leaves the regular price of 10.
    EXPECT_EQ(prices->TryGetFinalContainerPrice(cave).value().PriceKeyDefault, 10);

    Give("FinalContainerOpenPriceOverride", R"({"OverridePrice": {"PriceKeyDefault": 2}})");
    Give("FinalContainerOpenPriceOverride", R"({"OverridePrice": {"PriceKeyDefault": 3}})");
    // Both new overrides trigger, and the one added first wins; prices are neither added up nor
    // replaced by a later one.
    EXPECT_EQ(prices->TryGetFinalContainerPrice(cave).value().PriceKeyDefault, 2);
}

TEST_F(LocationModifiers, ABonusNeverDestroysLoot) {
    Give(
        "ItemCountMultiplier",
        R"({"GenerationSourcesMask": 3, "ItemTypes": ["Resource"], "ExcludeItemIds": [2], "Multipliers": {"DefaultValue": 3}})");
    const State::ItemList loot{{Wood, 30'000}, {Wood, 2'000'000'000}, {Ore, 5}, {Sword, 1}};

    // 30,000 * 3 goes past what 16 bits hold, and 2,000,000,000 * 3 = 6,000,000,000 past 32 bits,
    // so the second stops at the largest count instead of wrapping to a smaller one. Ore is
    // excluded by id, and the sword is not a resource.
    EXPECT_EQ(Modified(loot), (State::ItemList{{Wood, 90'000}, {Wood, 0xFFFFFFFF}, {Ore, 5}, {Sword, 1}}));
    EXPECT_EQ(Modified(loot, Source::UnitElite), loot);
}

TEST_F(LocationModifiers, AddedItemsAreNewKindsAndAreRankedLikeTheRest) {
    // Wood has by far the greater weight, so drawing ore shows that kinds already in the loot are
    // left out.
    Configure<Configuration::GeneratorConfigRegistry>(
        R"({"1": {"Iterations": 1, "Items": [{"Id": 1, "Weight": 200}, {"Id": 2}]}})");
    Give("ItemRankAppendix", R"({"RankAppendixes": {"DefaultValue": 2}})");
    Give("AdditionalGenerator", R"({"DefaultValue": {"GeneratorIds": [1]}})");

    const State::ItemList loot = Modified({{Wood, 1}});
    ASSERT_EQ(loot.size(), 2u);
    EXPECT_EQ(loot[1].Id, Ore);
    EXPECT_EQ(loot[0].Rank, 2);
    // The rank modifier was given before the generator, yet the added ore has the rank too: items
    // are added before ranks are raised, whatever the order of the modifiers.
    EXPECT_EQ(loot[1].Rank, 2);
}

TEST_F(LocationModifiers, TheFinalContainerStacksItsRewardsAndTellsTheWaysToOpenApart) {
    Configure<LocationRegistry>(R"({"1": {"FinalRewardConfig": {"GeneratorGroupId": 1}}})");
    Configure<Configuration::GeneratorGroupRegistry>(R"({"1": {"Tiers": [{"Tier": 1, "GeneratorId": 1}]}})");
    Configure<Configuration::GeneratorConfigRegistry>(R"({"1": {"Iterations": 2, "Items": [{"Id": 1, "Count": 4}]}})");
    Give("ItemCountMultiplier", R"({"GenerationSourcesMask": 32, "Multipliers": {"DefaultValue": 2}})");
    // Without enchanters the created items keep the counts and ranks that the generator gave them.
    DefineNew<ItemCreationService>(std::vector<Ref<IItemEnchanter>>());
    const auto generator = Build<FinalContainerGenerator>();

    // Two draws of 4 pieces end up in one stack of 8.
    ASSERT_EQ(generator->GenerateRewards(cave).Rewards.size(), 1u);
    EXPECT_EQ(generator->GenerateAdsRewards(cave).Rewards.at(0).Count, 8u);
    // Bit 32 matches only the premium way of opening, which doubles the 8 pieces; the ads reward
    // keeps its 8.
    EXPECT_EQ(generator->GeneratePremiumRewards(cave).Rewards.at(0).Count, 16u);
    // The second value is the tier. The group lists only tier 1, so tier 2 comes back as an error
    // in the result and not as an exception.
    EXPECT_EQ(generator->GenerateRewards({Cave, 2}).Error, FinalContainerOpenError::UnknownLocation);
}

TEST_F(LocationModifiers, RoomsGetSpawnersOnDistinctPointsAndOtherTerminals) {
    // Start and end are both 2, and a range like this gives its start: two more spawners.
    Give(
        "AdditionalSpawners",
        R"({"DefaultSpawnedUnitsCountRange": {"IncludeStartIndex": 2, "ExcludeEndIndex": 2}, "SpawnerVariants": [{"UnitId": 8}]})");
    Give("RoomTerminalIdOverride",
         R"({"RoomTerminalIdOverrideParameters": [{"From": 7, "To": 9}, {"From": 9, "To": 11}]})");
    const auto configured = Testing::ReadEntry<std::vector<RoomConfig>>(R"([
        {"Id": 1, "Terminal": {"TerminalId": 7}},
        {"Id": 2, "Spawners": [{"UnitId": 1}], "SpawnPoints": [{"InstanceId": 1}, {"InstanceId": 2}, {"InstanceId": 3}]}])");

    const auto rooms = group->Cast<ILocationModifierRoomService>()->ModifyRoomConfig(configured, cave);
    // Terminal 7 becomes 9 and stays 9: the override from 9 to 11 is not applied to the result of
    // the first.
    EXPECT_EQ(rooms[0].Terminal->TerminalId.Value, 9);
    // A room without spawn points gets no additional spawners.
    EXPECT_TRUE(rooms[0].Spawners.empty());
    ASSERT_EQ(rooms[1].Spawners.size(), 3u);
    EXPECT_EQ(rooms[1].Spawners[2].UnitId.Value, 8);
    // The two added spawners must not share a point. Three points leave room for them beside the
    // one configured spawner.
    EXPECT_NE(rooms[1].Spawners[1].InstanceId, rooms[1].Spawners[2].InstanceId);
}

} // namespace

} // namespace Orvane::Rules

/*
 * Checks the numbers that a location rank's bonuses come to for modifiers listed by hand. The
 * fixture fills small registries from JSON, puts a fake modifier source in the container and
 * builds the provider under test last. A test usually sets modifiers->listed and calls Values,
 * which asks the provider for some bonus ids and keeps the bare numbers. The comparison and source
 * tests call static methods on values of their own instead.
 */
#include <gtest/gtest.h>

#include "client/global_map/ranks/location_rank_bonuses.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/time/test_time.h"

namespace Orvane::Client::GlobalMap {
namespace {

constexpr Core::LocationId Cave{1};

// The modifiers that the test names, for every location, tier and rank.
struct ListedModifiers final : Rules::ILocationModifierProvider {
    Rules::LocationModifierList GetModifiers(const Rules::LocationModifierAttributes&) override { return listed; }

    // Pairs of a modifier id and the chance by which its effect is scaled. Tests replace the list
    // between calls of Values, so it must be read at each request.
    Rules::LocationModifierList listed;
};

struct RankBonuses : Testing::ContainerTest {
    RankBonuses() {
        DefineNew<Testing::TestTime>();
        store->Dispatch(InitializeState::Of<State::PlayerLocationState>());
        // Rank 1 reaches neither part, and rank 5 reaches both.
        Configure<Rules::LocationRegistry>(
            R"({"1": {"LocationParts": [{"Id": 1, "RequiredRank": 2}, {"Id": 2, "RequiredRank": 5}]}})");
        // These ids are what the tests pass to Values. Bonus 9 carries a type number that the
        // provider has to skip.
        Configure<Rules::LocationBonusRegistry>(R"({
            "1": {"Type": "UnitLevel"}, "2": {"Type": "Experience"}, "3": {"Type": "ItemDrop", "ReferenceItemId": 5},
            "4": {"Type": "RarityDrop", "RarityType": "Common"}, "5": {"Type": "RarityDrop", "RarityType": "Rare"},
            "6": {"Type": "RarityDrop", "RarityType": "Epic"}, "7": {"Type": "BonusParts"}, "8": {"Type": "HardMode"},
            "9": {"Type": 17}})");
        // Row 1 mixes rarities, row 2 has common alone and row 3 has no common at all, which are
        // the cases that the rarity shares must tell apart.
        Configure<Configuration::GeneratorConfigRegistry>(R"({
            "1": {"Items": [{"Id": 1, "RarityToChances": [{"Rarity": "Common", "Weight": 50},
                                                          {"Rarity": "Rare", "Weight": 30},
                                                          {"Rarity": "Epic", "Weight": 10}]}]},
            "2": {"Items": [{"Id": 1, "RarityToChances": [{"Rarity": "Common", "Weight": 50}]}]},
            "3": {"Items": [{"Id": 1, "RarityToChances": [{"Rarity": "Legendary", "Weight": 1}]}]}})");
        // Modifiers 1 to 3 lead to the generators of the same ids. 4 to 6 triple an item's count
        // and differ in one thing each: 4 names no source, 5 has a source mask and 6 names another
        // item.
        Configure<Rules::LocationModifierRegistry>(R"({
            "1": {"LocationModifierType": "AdditionalGenerator", "Parameters": {"DefaultValue": {"GeneratorIds": [1]}}},
            "2": {"LocationModifierType": "AdditionalGenerator", "Parameters": {"DefaultValue": {"GeneratorIds": [2]}}},
            "3": {"LocationModifierType": "AdditionalGenerator", "Parameters": {"DefaultValue": {"GeneratorIds": [3]}}},
            "4": {"LocationModifierType": "ItemCountMultiplier",
                  "Parameters": {"ItemIds": [5], "Multipliers": {"DefaultValue": 3}}},
            "5": {"LocationModifierType": "ItemCountMultiplier",
                  "Parameters": {"ItemIds": [5], "GenerationSourcesMask": 1, "Multipliers": {"DefaultValue": 3}}},
            "6": {"LocationModifierType": "ItemCountMultiplier",
                  "Parameters": {"ItemIds": [6], "Multipliers": {"DefaultValue": 3}}},
            "7": {"LocationModifierType": "ExperienceMultiplier", "Parameters": {"ExperienceMultipliers": [1.25]}}})");
        // The container gets the same object that the fixture keeps, so assigning to
        // modifiers->listed changes what the provider reads.
        group->Define(modifiers);
        Build<Rules::LocationModifierExperienceMultiplierProvider>();
        Build<Rules::LocationModifierOpponentLevelAppendixProvider>();
        provider = Build<LocationRankBonusesProvider>();
    }

    // The numbers come in the order of the ids asked for, but a bonus without an element leaves no
    // gap. The result can therefore be shorter than ids, and a position is reliable only when each
    // type is known.
    std::vector<float> Values(std::uint16_t rank, std::vector<int> ids) {
        std::vector<Core::LocationBonusId> bonusIds;
        bonusIds.reserve(ids.size());
        for (const int id : ids) {
            bonusIds.emplace_back(id);
        }
        std::vector<float> values;
        for (const LocationRankBonus& bonus : provider->GetLocationBonuses(Cave, 1, rank, bonusIds)) {
            values.push_back(bonus.Value);
        }
        return values;
    }

    // Made by its initializer, before the constructor body runs, because the body already defines
    // it in the container.
    Ref<ListedModifiers> modifiers = MakeRef<ListedModifiers>();
    Ref<LocationRankBonusesProvider> provider;
};

TEST_F(RankBonuses, WithoutModifiersTheChestIsAllCommonAndNothingIsAdded) {
    // Common is what the other rarities leave of 100, so it is 100 here while the rest start from
    // 0.
    EXPECT_EQ(Values(1, {1, 2, 3, 4, 5, 6}), (std::vector<float>{0, 0, 0, 100, 0, 0}));
}

TEST_F(RankBonuses, RaritySharesFollowTheWeightsOfTheFirstRowTimesTheChance) {
    // The weight of common in row 1 is left out: rare and epic split the chance as 30 to 10. With
    // 0.5 that gives 0.5 x 30/40 = 37.5% and 0.5 x 10/40 = 12.5%, and common keeps the other 50%.
    modifiers->listed = {{Core::LocationModifierId(1), 0.5f}, {Core::LocationModifierId(2), 1}};
    EXPECT_EQ(Values(1, {4, 5, 6}), (std::vector<float>{50, 37.5f, 12.5f})) << "an all-common row adds nothing";

    // The same modifier listed twice counts twice: 80% and 70% make 150%, so the rest for common
    // would be -50 without the lower bound.
    modifiers->listed = {{Core::LocationModifierId(3), 0.8f}, {Core::LocationModifierId(3), 0.7f}};
    EXPECT_EQ(Values(1, {4}), (std::vector<float>{0})) << "shares above the whole leave common at 0, not below";
}

TEST_F(RankBonuses, ItemDropCountsOnlyModifiersOfTheFinalChestThatNameTheItem) {
    // Modifier 99 is not in the registry and must be passed over without upsetting the sum of the
    // others.
    modifiers->listed = {{Core::LocationModifierId(4), 0.5f},
                         {Core::LocationModifierId(5), 1},
                         {Core::LocationModifierId(6), 1},
                         {Core::LocationModifierId(99), 1}};
    EXPECT_EQ(Values(1, {3}), (std::vector<float>{1})) << "0.5 x (3 - 1); a mine's, another item's and an unknown";
}

TEST_F(RankBonuses, PartsHardModeAndExperienceFollowTheRank) {
    modifiers->listed = {{Core::LocationModifierId(7), 1}};
    // A multiplier is shown as what it adds, so 1.25 gives 0.25.
    EXPECT_EQ(Values(1, {7, 8, 2}), (std::vector<float>{0, 0, 0.25f}));
    // The required rank itself counts as reached: parts with 2 and 5 are both in at rank 5.
    EXPECT_EQ(Values(5, {7}), (std::vector<float>{2}));
    // Hard mode is a flag given as 0 or 1, and it turns on between ranks 6 and 7.
    EXPECT_EQ(Values(6, {8}), (std::vector<float>{0}));
    EXPECT_EQ(Values(7, {8}), (std::vector<float>{1}));
    EXPECT_EQ(Values(7, {9, 8}).size(), 1u) << "a bonus of an unknown type gives no element";
}

TEST_F(RankBonuses, ComparisonsKeepOnlyWhatChangesInTheOrderOfTheNextRank) {
    const std::vector<LocationRankBonus> current{{Core::LocationBonusId(1), 10}, {Core::LocationBonusId(2), 3}};
    // The order differs from that of current on purpose, so matching by position instead of by id
    // would fail. Bonus 2 stays at 3 and drops out, and bonus 1 goes from 10 to 15, a change of 5.
    const std::vector<LocationRankBonus> next{
        {Core::LocationBonusId(2), 3}, {Core::LocationBonusId(1), 15}, {Core::LocationBonusId(3), 2}};

    EXPECT_TRUE(LocationRankBonusesProvider::GetLocationNextRankChangedBonuses(current, current).empty());
    EXPECT_TRUE(LocationRankBonusesProvider::GetLocationRankBonusesDelta(current, current).empty());
    EXPECT_EQ(LocationRankBonusesProvider::GetLocationNextRankChangedBonuses(current, next),
              (std::vector<LocationRankBonus>{{Core::LocationBonusId(1), 5}, {Core::LocationBonusId(3), 2}}))
        << "a bonus that only the next rank has counts from 0";
    EXPECT_EQ(
        LocationRankBonusesProvider::GetLocationRankBonusesDelta(current, next),
        (std::vector<LocationRankProgressBonus>{{Core::LocationBonusId(1), 10, 15}, {Core::LocationBonusId(3), 0, 2}}));
}

TEST(RankBonusSources, ZeroOrASharedBitIsSuitable) {
    using Source = Rules::LocationGenerationSourceType;
    EXPECT_TRUE(LocationRankBonusesProvider::IsSuitableSource({}, Source::FinalContainerDefault));
    // 17 is 16 + 1. The item test above shows that a mask of 1 does not fit the final chest, so
    // the shared bit is 16; one common bit is enough, whatever else is set.
    EXPECT_TRUE(LocationRankBonusesProvider::IsSuitableSource(Source(17), Source::FinalContainerDefault));
    EXPECT_FALSE(LocationRankBonusesProvider::IsSuitableSource(Source::Mine, Source::FinalContainerDefault));
}

} // namespace
} // namespace Orvane::Client::GlobalMap

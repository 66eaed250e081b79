/*
 * Unpacks configured goods packs against a test player and checks both the returned result and the
 * state left in the store. Unpack and UnpackGifts turn pack names into ids and call the same
 * service, which handles the packs of one call together. A test sets up the player and the
 * configuration, unpacks, then compares counts, class progress or unlocks. Gifts differ from plain
 * packs in that their currency and doubled experience are given once. The last test calls the
 * inventory utility directly and dispatches its events itself.
 */
#include <gtest/gtest.h>

#include "rules/global_map/node_registry.h"
#include "rules/goods_packs/unpacking_utils.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diaries_state.h"
#include "state/equipment/equipments_state.h"
#include "state/global_map/global_map_state.h"
#include "state/inventory/currency_state.h"
#include "state/player/customization_state.h"
#include "state/player/player_resurrection_state.h"
#include "state/time/player_time_state.h"
#include "support/goods_packs/goods_pack_test_fixture.h"

namespace Orvane::Rules {

namespace {

using Testing::ItemIdOf;
using Testing::ItemOf;

const DateTime Now(2025, 3, 1);

struct Unpacking : Testing::GoodsPackTest {
    GoodsPackUnpackingResult Unpack(std::initializer_list<std::string_view> names, const DateTime& time = Now) {
        // The service goes into the group on the first call and is reused after that, so a test
        // may unpack repeatedly or install it beforehand.
        if (!group->Cast<IGoodsPackUnpackingService>()) {
            Install(&GoodsPackUnpackingServiceActivator::Install);
        }
        std::vector<Core::GoodsPackConfigId> ids;
        std::ranges::transform(names, std::back_inserter(ids), &Pack);
        return group->Cast<IGoodsPackUnpackingService>()->Unpack(ids, {}, time);
    }

    GoodsPackUnpackingResult UnpackGifts(std::initializer_list<std::string_view> names) {
        if (!group->Cast<IGoodsPackUnpackingService>()) {
            Install(&GoodsPackUnpackingServiceActivator::Install);
        }
        std::vector<Core::GoodsPackConfigId> ids;
        std::ranges::transform(names, std::back_inserter(ids), &Pack);
        return group->Cast<IGoodsPackUnpackingService>()->UnpackGifts(ids, {}, Now);
    }

    // Taken once, before any unpacking. The tests read results through it afterwards, so they rely
    // on the store changing this object in place and not replacing it.
    Ref<State::PlayerClassState> classes = store->Get<State::PlayerClassState>();
};

TEST_F(Unpacking, AnUnknownPackGrantsNothing) {
    // An id with no entry is still a success and still listed as unpacked, so the status does not
    // tell that nothing was granted.
    const GoodsPackUnpackingResult nothing{.Status = GoodsPackUnpackStatus::Success, .UnpackedIds = {Pack("none")}};
    EXPECT_EQ(Unpack({"none"}), nothing);
}

TEST_F(Unpacking, StacksItemsAndMergesCurrencies) {
    Configure<UnpackingInventoryItemsConfigRegistry>(R"({"a": {"Items": [{"Id": "wood", "Count": 7}]}})");
    Configure<UnpackingCurrencyConfigRegistry>(R"({
        "a": {"Currency": [{"Id": "gems", "Count": 2}]},
        "b": {"Currency": [{"Id": "gold", "Count": 30}, {"Id": "gems", "Count": 1}]}})");

    // Pack "a" counts twice: 7 + 7 wood fills one stack of 10 and leaves 4, and gems add up to 2 +
    // 1 + 2 = 5. Currencies keep the order in which they first appear.
    const auto result = Unpack({"a", "b", "a"});

    EXPECT_EQ(result.NewItems, (State::ItemList{ItemOf("wood", 10), ItemOf("wood", 4)}));
    EXPECT_EQ(result.NewCurrency,
              (std::vector<Configuration::CurrencyItem>{{ItemIdOf("gems"), 5}, {ItemIdOf("gold"), 30}}));
    EXPECT_EQ(std::tuple(player.Count("wood"), player.Count("gems"), player.Count("gold")), std::tuple(14u, 5u, 30u));
    EXPECT_FALSE(result.IsInventoryRewardSentToStorage);
    EXPECT_TRUE(player.Kits().empty());
}

// A gift's currency is the player's once: given again, or twice at once, the gift brings everything else it holds and
// no currency, while a pack that is no gift brings its currency each time.
TEST_F(Unpacking, AGiftsCurrencyIsGivenOnceAPlayer) {
    Configure<UnpackingInventoryItemsConfigRegistry>(R"({"welcome": {"Items": [{"Id": "wood", "Count": 3}]}})");
    Configure<UnpackingCurrencyConfigRegistry>(R"({
        "welcome": {"Currency": [{"Id": "gems", "Count": 20}, {"Id": "gold", "Count": 5}]},
        "daily": {"Currency": [{"Id": "gems", "Count": 1}]}})");
    const std::vector<Configuration::CurrencyItem> given{{ItemIdOf("gems"), 20}, {ItemIdOf("gold"), 5}};

    EXPECT_EQ(UnpackGifts({"welcome", "welcome"}).NewCurrency, given);
    EXPECT_EQ(std::tuple(player.Count("wood"), player.Count("gems"), player.Count("gold")), std::tuple(6u, 20u, 5u));
    const GoodsPackUnpackingResult again = UnpackGifts({"welcome"});
    EXPECT_TRUE(again.IsSuccess());
    EXPECT_TRUE(again.NewCurrency.empty()) << "a gift given again tells of currency";
    EXPECT_EQ(std::tuple(player.Count("wood"), player.Count("gems"), player.Count("gold")), std::tuple(9u, 20u, 5u));
    EXPECT_EQ(store->Get<State::CurrencyState>()->ReceivedGifts, std::vector{Pack("welcome")});

    // Plain unpacking neither heeds nor sets the received mark: gems go 20 + 20 + 1 = 41, and the
    // daily gift that follows can still add its 1 for 42.
    Unpack({"welcome", "daily"});
    UnpackGifts({"daily"});
    EXPECT_EQ(std::tuple(player.Count("gems"), player.Count("gold")), std::tuple(42u, 10u));
    EXPECT_TRUE(UnpackGifts({"daily"}).NewCurrency.empty());
    EXPECT_EQ(player.Count("gems"), 42u);
}

// What else of a gift outlasts the keep's restart is the player's once too, such as its doubled experience, also in a
// gift that holds no currency, which is then marked received with none.
TEST_F(Unpacking, AGiftsDoubledExperienceIsGivenOnceAPlayer) {
    Install(&GoodsPackUnpackingServiceActivator::Install);
    Configure<UnpackingInventoryItemsConfigRegistry>(R"({"welcome": {"Items": [{"Id": "wood", "Count": 3}]}})");
    Configure<UnpackingClassExperiencePremiumConfigRegistry>(R"({"welcome": {"Minutes": 30}})");

    const GoodsPackUnpackingResult first = UnpackGifts({"welcome"});
    EXPECT_EQ(first.ClassExperiencePremiumMinutes, 30);
    EXPECT_EQ(classes->ExperiencePremiumEndTime, Now.AddMinutes(30));
    EXPECT_EQ(store->Get<State::CurrencyState>()->ReceivedGifts, std::vector{Pack("welcome")});

    const GoodsPackUnpackingResult again = UnpackGifts({"welcome"});
    EXPECT_TRUE(again.IsSuccess());
    EXPECT_EQ(again.ClassExperiencePremiumMinutes, 0);
    EXPECT_TRUE(again.LastingGifts.empty());
    EXPECT_EQ(classes->ExperiencePremiumEndTime, Now.AddMinutes(30)) << "a gift given again doubled for longer";
    EXPECT_EQ(player.Count("wood"), 6u) << "a gift given again brought no items";

    EXPECT_EQ(Unpack({"welcome"}).ClassExperiencePremiumMinutes, 30) << "a pack that is no gift is given each time";
    EXPECT_EQ(classes->ExperiencePremiumEndTime, Now.AddMinutes(60));
}

TEST_F(Unpacking, PutsAllOverflowIntoOneKit) {
    player.FillPockets(ItemOf("ore", 10));
    // Pocket 0 is the one with room: its 8 wood take 2 of the 7, leaving 5, and the essence finds
    // no place. The leftovers of both packs share a kit.
    player.Put(Testing::InPocket(0), ItemOf("wood", 8));
    Configure<UnpackingInventoryItemsConfigRegistry>(R"({
        "a": {"Items": [{"Id": "wood", "Count": 7}]}, "b": {"Items": [{"Id": "essence", "Count": 3}]}})");

    EXPECT_TRUE(Unpack({"a", "b"}).IsInventoryRewardSentToStorage);
    EXPECT_EQ(player.Kits(), (std::vector<State::ItemList>{{ItemOf("wood", 5), ItemOf("essence", 3)}}));
}

TEST_F(Unpacking, ReportsTheRecipesAndShopTiersOfEveryPack) {
    Configure<UnpackingRecipesConfigRegistry>(R"({"a": {"Recipes": [1, 2]}, "b": {"Recipes": [2, 3]}})");
    Configure<UnpackingNpcShopConfigRegistry>(R"({
        "a": {"Upgrades": [{"ShopId": 1, "Tier": 1}]}, "b": {"Upgrades": [{"ShopId": 1, "Tier": 2}]}})");
    Configure<UnpackingGlobalMapNodeTierRegistry>(R"({"b": {"NodeTiers": [{"GlobalMapNodeId": 4, "Tier": 2}]}})");

    const auto result = Unpack({"a", "b", "a"});

    // Repeats across packs are reported once: recipe 2 comes from both packs, and "a" is unpacked
    // twice. A shop upgrade is a repeat only if its tier matches too, so both tiers of shop 1
    // stay.
    EXPECT_EQ(result.UnlockedRecipeIds, (std::vector{Core::RecipeId(1), Core::RecipeId(2), Core::RecipeId(3)}));
    EXPECT_EQ(result.UpgradedNpcShops, (std::vector<NpcShopUpgrade>{{Core::NpcShopId(1), 1}, {Core::NpcShopId(1), 2}}));
    EXPECT_EQ(result.UpgradeNodeTiers, (std::vector<NodeTierConfig>{{Core::GlobalMapNodeId(4), 2}}));
}

TEST_F(Unpacking, PremiumExtendsWhileItRunsAndDoublesTheExperienceThatComesWithIt) {
    // The offset of 600 seconds puts the player's clock 10 minutes ahead of the time passed to
    // Unpack, which is why the end times below carry an extra 10.
    store->Dispatch(State::PlayerTimerOffsetChangedEvent{.Delta = 600});
    Configure<UnpackingClassExperiencePremiumConfigRegistry>(R"({"both": {"Minutes": 60}, "hour": {"Minutes": 60}})");
    Configure<UnpackingExperienceConfigRegistry>(R"({"both": {"Value": 70}})");

    Unpack({"both"});
    EXPECT_EQ(classes->ExperiencePremiumEndTime, Now.AddMinutes(70));
    // Premium takes effect before the experience of the same pack: 70 points count as 140, of
    // which 40 remain as progress at the new level.
    EXPECT_EQ(classes->ClassLevels.At(classes->CurrentClassId), 2);
    EXPECT_EQ(store->Get<State::PlayerClassProgressState>()->ClassLevelExperiences.At(classes->CurrentClassId), 40);

    // The player's clock reads 40 minutes here, before the end at 70, so the hour is added to that
    // end: 70 + 60 = 130.
    Unpack({"hour"}, Now.AddMinutes(30));
    EXPECT_EQ(classes->ExperiencePremiumEndTime, Now.AddMinutes(130));
    // Now the clock reads 210, past the end at 130, so the hour counts from the clock: 210 + 60 =
    // 270.
    Unpack({"hour"}, Now.AddMinutes(200));
    EXPECT_EQ(classes->ExperiencePremiumEndTime, Now.AddMinutes(270));
}

TEST_F(Unpacking, OpensClassesOnlyWhenTheEntrySaysSo) {
    Testing::AddEntries(*player.Classes, R"({"7": {}, "8": {}})");
    Configure<UnpackingClassConfigRegistry>(R"({
        "a": {"Unlock": true, "UnlockParameters": [{"ClassId": 7, "ClassLevel": 3}]},
        "b": {"UnlockParameters": [{"ClassId": 8}]}})");

    Unpack({"a", "b"});

    // The stored level is one above the configured 3. Class 8 has no Unlock in its pack, so it
    // gets no level at all.
    EXPECT_EQ(classes->ClassLevels.At(Core::ClassId(7)), 4);
    EXPECT_FALSE(classes->ClassLevels.Find(Core::ClassId(8)));
}

TEST_F(Unpacking, AppliesUnlocksTiersAndTokens) {
    player.AddChest(1);
    player.AddChest(2);
    // Nodes 1 and 2 share a location and node 3 has its own. The pack names both locations and
    // also 31, which belongs to no node here.
    Configure<GlobalMapNodeRegistry>(R"({
        "1": {"LocationByRank": {"DefaultValue": 1754512197}}, "2": {"LocationByRank": {"DefaultValue": 1754512197}},
        "3": {"LocationByRank": {"DefaultValue": 30}}})");
    Configure<UnpackingLocationsConfigRegistry>(
        R"({"a": {"Locations": [{"LocationId": 30}, {"LocationId": 31}, {"LocationId": 1754512197}]}})");
    Configure<UnpackingEquipmentUpgradeConfigRegistry>(
        R"({"a": {"Upgrades": [{"EquipmentId": "chest", "Tier": 0}, {"EquipmentId": "anvil", "Tier": 5}]}})");
    Configure<UnpackingCustomizationConfigRegistry>(R"({"a": {"CustomizationIds": [5]}})");
    Configure<UnpackingDiaryCreateConfigRegistry>(R"({"a": {"DiaryIds": [6]}})");
    Configure<UnpackingDiaryPremiumConfigRegistry>(R"({"a": {"DiaryIds": [6]}})");
    Configure<UnpackingRespawnConfigRegistry>(R"({"a": {}})");
    // Read after the chests are added, so the difference below counts only what unpacking changed.
    const auto equipmentRevision = store->GetSnapshot<State::EquipmentsState>().Revision;

    // Three locations from each of two unpackings: this list keeps repeats, unlike the recipes.
    EXPECT_EQ(Unpack({"a", "a"}).UnlockedLocations.size(), 6u);

    const auto& nodes = store->Get<State::GlobalMapState>()->NodeStates;
    // Node 3 alone gets a state. The location that nodes 1 and 2 share enables neither.
    EXPECT_EQ(nodes.Count(), 1);
    EXPECT_TRUE(nodes.At(Core::GlobalMapNodeId(3)).IsEnabled);
    EXPECT_EQ(store->GetSnapshot<State::EquipmentsState>().Revision, equipmentRevision + 4); // two chests, twice
    EXPECT_TRUE(store->Get<State::CustomizationState>()->UnlockedCustomizations.Contains(Core::UnitCustomizationId(5)));
    EXPECT_TRUE(store->Get<State::DiariesState>()->DiaryProgressStates.Find(Core::DiaryId(6)));
    EXPECT_TRUE(State::HasPremium(*store->Get<State::DiariesState>(), Core::DiaryId(6)));
    EXPECT_EQ(store->Get<State::PlayerResurrectionState>()->Tokens, 3);
}

TEST_F(Unpacking, AddingToTheInventoryGivesEventsAndLeftovers) {
    player.FillPockets(ItemOf("ore", 10));
    player.Put(Testing::InPocket(0), ItemOf("wood", 4));

    // Pocket 0 takes 6 of the 9 wood and leaves 3, which join the later 2 as one stack of 5. The
    // pockets are full, so the sword goes to the preset.
    auto [events, left] = GoodsPackUnpackingUtils::AddItemsToInventory(
        {ItemOf("wood", 9), ItemOf("sword"), ItemOf("wood", 2)}, *GetPresetContainer(playerItems),
        *GetPocketsContainer(playerItems));

    EXPECT_EQ(left, State::ItemList{ItemOf("wood", 5)});
    // Nothing has moved yet: the utility returns events, and the caller must dispatch them for the
    // items to arrive.
    EXPECT_EQ(player.Count("sword"), 0u);
    store->Dispatch(std::move(events));
    EXPECT_EQ(std::pair(player.Count("wood"), player.Count("sword")), std::pair(10u, 1u));
}

} // namespace

} // namespace Orvane::Rules

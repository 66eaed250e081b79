/*
 * Checks which availability conditions hold for a given player state and moment. Conditions are
 * written as JSON under integer ids, in one registry per kind of condition. The fixture wires the
 * service and its filters into a dependency group; a test then configures registries, changes the
 * stored state directly or by dispatching events, and asks Holds for the answer. Steps within a
 * test build on the state left by the earlier ones, so their order matters.
 */
#include "rules/availability/availability_registries.h"
#include "rules/availability/availability_service.h"
#include "rules/availability/module.h"
#include "rules/reputation/restriction_providers.h"
#include "rules/stats/player_stats_utils.h"
#include "state/player/player_location_state.h"
#include "state/shop/shop_state.h"
#include "state/shop/special_offers_state.h"
#include "support/goods_packs/goods_pack_test_fixture.h"

namespace Orvane::Rules {
namespace {

using namespace Core;
using namespace State;

struct Availability : Testing::GoodsPackTest {
    Availability() {
        // The module has to be added first, because the loop below asks the type registry for the
        // implementations of the registry interface and defines what it finds.
        TypeRegistry::AddModule("orvane.rules.availability", &RegisterAvailabilityRuleTypes);
        for (const Type type : TypeRegistry::Implementations(TypeId<Configuration::IConfigRegistry>())) {
            group->Define(type.Create());
        }
        DefineEmpty<DiaryRegistry, DiaryStageRegistry, ReputationRestrictionRegistry, LocationRestrictionRegistry,
                    GlobalMapNodeOverrideUnlockRestrictionRegistry, ItemStatsRegistry, ItemStatEnchantRegistry,
                    ItemModifierStatRegistry>();
        DefineStates<DiariesState, GlobalMapState, ShopState, ShopSpecialOffersState, PlayerLocationState,
                     PlayerClassStatsState>();
        Install([](DependencyTree& tree) {
            tree.RegisterMultiple<IAvailabilityFilter>(AvailabilityServiceBuilder::FilterTypes());
            tree.Register<AvailabilityService>();
        });
    }

    // The fold calls Configure without JSON for each type in the pack, from left to right.
    template <class... Registries>
    void DefineEmpty() {
        (Configure<Registries>(), ...);
    }

    // Each id in `all` has to hold and, unless `any` is empty, at least one id in `any` too. The
    // current time is passed with the call, so a test moves the clock by assigning `now`.
    bool Holds(std::vector<int> all, std::vector<int> any = {}) {
        return group->Cast<IAvailabilityService>()->IsAvailable({{all.begin(), all.end()}, {any.begin(), any.end()}},
                                                                now);
    }

    DateTime now{2030, 1, 1};
};

TEST_F(Availability, CombinesConditionsAndPassesUnknownOnes) {
    // Pins the number of filter types, so adding or removing one has to be matched here.
    EXPECT_EQ(AvailabilityServiceBuilder::FilterTypes().size(), 20u);
    // Id 3 is configured in two registries. Its money range of 1 to 9 is missed by a player who
    // has spent nothing, and that alone makes the id fail.
    Configure<AvailabilityByUserLocationRegistry>(R"({"1": {"LocationId": 0}, "2": {"LocationId": 5}, "3": {}})");
    Configure<AvailabilityByMoneySpendRegistry>(R"({"3": {"Min": 1, "Max": 9}})");
    EXPECT_TRUE(Holds({}));
    // Id 2 fails because the player is not at location 5, but 99 is in no registry and passes,
    // which satisfies the second list.
    EXPECT_TRUE(Holds({1}, {2, 99}));
    EXPECT_FALSE(Holds({2}, {1}));
    EXPECT_FALSE(Holds({1}, {2, 3}));
}

TEST_F(Availability, ChangesExactlyAtTheBoundaries) {
    // Max is exclusive for this condition: with a maximum of 1, a count of 0 passes and a count of
    // 1 does not.
    Configure<AvailabilityByShopOfferLimitPurchaseCountRegistry>(R"({"1": {"ShopOfferConfigId": 4, "Max": 1}})");
    EXPECT_TRUE(Holds({1}));
    store->Dispatch(ShopPurchasedOfferCountChanged{.Id = ShopOfferConfigId(4), .Delta = 1});
    EXPECT_FALSE(Holds({1}));

    Configure<AvailabilityByShopSpecialOfferCooldownEndedRegistry>(
        R"({"2": {"SpecialOfferId": 4, "CooldownSeconds": 60}})");
    // The offer ended 59 seconds ago against a cooldown of 60. Moving `now` on by one second makes
    // the two equal, and equal is enough.
    store->Dispatch(ShopSpecialOfferStateChangedEvent{.Id = ShopSpecialOfferId(4), .EndTime = now.AddSeconds(-59)});
    EXPECT_FALSE(Holds({2}));
    now = now.AddSeconds(1);
    EXPECT_TRUE(Holds({2}));

    Configure<AvailabilityByDiaryProgressRegistry>(R"({"3": {"DiaryId": 4, "StageIndex": 1, "QuestIndex": 2}})");
    // The reference stays bound to the entry in the state, so assigning to it below changes what
    // the next Holds call reads.
    DiaryProgress& progress = store->Get<DiariesState>()->DiaryProgressStates[DiaryId(4)] = {1, 0, 2};
    EXPECT_FALSE(Holds({3}));
    progress = {1, 1, 0};
    EXPECT_TRUE(Holds({3}));
}

TEST_F(Availability, LetsAStatDominateOnATie) {
    // The target stat is also in its own comparison list, so it could not win if a tie counted as
    // a loss.
    Configure<AvailabilityByDominantClassStatRegistry>(R"({"1": {"TargetStatId": 1, "StatToCompareIds": [1, 2]}})");
    EXPECT_TRUE(Holds({1}));
    store->Dispatch(PlayerClassStatLevelChangedEvent{
        .ClassId = store->Get<PlayerClassState>()->CurrentClassId, .StatId = StatId(2), .Delta = 3});
    EXPECT_FALSE(Holds({1}));
}

TEST_F(Availability, DecidesEachSingleConditionFromTheStoredState) {
    Configure<AvailabilityByClassClosedRegistry>(R"({"1": {"ClassId": 7}})");
    Configure<AvailabilityByClassOpenedRegistry>(R"({"2": {"ClassId": 7}})");
    Configure<AvailabilityByClassSelectedRegistry>(R"({"3": {"ClassId": 7}})");
    Configure<AvailabilityByDiaryPremiumActivityRegistry>(R"({"4": {"DiaryId": 2, "IsActive": false}})");
    Configure<AvailabilityByDiaryPremiumCountRegistry>(R"({"5": {"Min": 1, "Max": 1}})");
    Configure<AvailabilityByLocationTierVisitRegistry>(R"({"6": {"Min": 0, "Max": 0, "TargetTier": 3}})");
    Configure<AvailabilityByLocationVisitTimesRegistry>(R"({"7": {"Min": 2, "Max": 5, "LocationId": 9}})");
    Configure<AvailabilityByMoneySpendRegistry>(R"({"8": {"Min": 1, "Max": 4}})");
    Configure<AvailabilityByNodeFogDisabledRegistry>(R"({"9": {"GlobalMapNodeId": 6}})");
    Configure<AvailabilityByShopOfferTotalPurchasedCountRegistry>(
        R"({"10": {"Min": 1, "Max": 2, "ShopOfferConfigId": 8}})");
    Configure<AvailabilityByShopSpecialOfferActivationTimesRegistry>(
        R"({"11": {"Min": 0, "Max": 0, "SpecialOfferId": 3}})");
    Configure<AvailabilityByShopSpecialOfferActivityRegistry>(R"({"12": {"SpecialOfferId": 3}})");
    Configure<AvailabilityByShopSpecialOfferInactivityRegistry>(R"({"13": {"SpecialOfferId": 3}})");
    Configure<AvailabilityByUserClassesMaxRankRegistry>(R"({"14": {"Min": 0, "Max": 0}})");
    Configure<AvailabilityByUserLocationRegistry>(R"({"15": {"LocationId": 9}})");

    // A new player: no class rank, no diary, no visits, no purchases, no offers.
    PlayerClassState& classes = *store->Get<PlayerClassState>();
    // Condition 14 asks for a highest rank of 0, so no rank may be left in the state.
    classes.ClassRanks.Clear();
    const std::vector<int> fresh = {1, 4, 6, 11, 13, 14};
    // The loop checks both directions: listed ids must hold and unlisted ones must fail.
    for (int id = 1; id <= 15; ++id) {
        EXPECT_EQ(Holds({id}), std::ranges::count(fresh, id) > 0) << "condition " << id << " for a new player";
    }

    classes.ClassLevels[ClassId(7)] = 1;
    classes.CurrentClassId = ClassId(7);
    // The highest rank is now 2, which takes condition 14 out of its range of 0 to 0.
    classes.ClassRanks[ClassId(7)] = 2;
    classes.ClassRanks[ClassId(8)] = 1;
    DiariesState& diaries = *store->Get<DiariesState>();
    diaries.DiaryPremiums.Add(DiaryId(2));
    GlobalMapState& map = *store->Get<GlobalMapState>();
    map.LocationTierToVisitCount[3] = 1;
    map.LocationToVisitCount[LocationId(9)] = 2;
    // An enabled node meets condition 9 even though its own fog flag is false.
    map.NodeStates[GlobalMapNodeId(6)] = {.IsEnabled = true, .IsFogDisabled = false};
    ShopState& shop = *store->Get<ShopState>();
    // Four is the upper limit of condition 8 and still counts, unlike the purchase limit tested
    // earlier, whose maximum is exclusive.
    shop.TotalSpendInDollar = 4.0;
    shop.ShopOfferToTotalPurchaseCount[ShopOfferConfigId(8)] = 2;
    // `offer` and `shop` are kept as references because the last checks change the same stored
    // values again.
    SpecialOfferState& offer = store->Get<ShopSpecialOffersState>()->SpecialOfferStates[ShopSpecialOfferId(3)];
    offer = {.End = now.AddSeconds(1), .ActivationCount = 1};
    store->Get<PlayerLocationState>()->CurrentLocationId = LocationId(9);
    const std::vector<int> played = {2, 3, 5, 7, 8, 9, 10, 12, 15};
    for (int id = 1; id <= 15; ++id) {
        EXPECT_EQ(Holds({id}), std::ranges::count(played, id) > 0) << "condition " << id << " after some play";
    }

    shop.TotalSpendInDollar = 4.01;
    EXPECT_FALSE(Holds({8})) << "the spending is compared as a fraction";
    offer.End = now;
    EXPECT_FALSE(Holds({12})) << "an offer that ends now is over";
    EXPECT_TRUE(Holds({13}));
}

} // namespace
} // namespace Orvane::Rules

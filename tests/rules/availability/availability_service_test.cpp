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

    template <class... Registries>
    void DefineEmpty() {
        (Configure<Registries>(), ...);
    }

    bool Holds(std::vector<int> all, std::vector<int> any = {}) {
        return group->Cast<IAvailabilityService>()->IsAvailable({{all.begin(), all.end()}, {any.begin(), any.end()}},
                                                                now);
    }

    DateTime now{2030, 1, 1};
};

TEST_F(Availability, CombinesConditionsAndPassesUnknownOnes) {
    EXPECT_EQ(AvailabilityServiceBuilder::FilterTypes().size(), 20u);
    Configure<AvailabilityByUserLocationRegistry>(R"({"1": {"LocationId": 0}, "2": {"LocationId": 5}, "3": {}})");
    Configure<AvailabilityByMoneySpendRegistry>(R"({"3": {"Min": 1, "Max": 9}})");
    EXPECT_TRUE(Holds({}));
    EXPECT_TRUE(Holds({1}, {2, 99}));
    EXPECT_FALSE(Holds({2}, {1}));
    EXPECT_FALSE(Holds({1}, {2, 3}));
}

TEST_F(Availability, ChangesExactlyAtTheBoundaries) {
    Configure<AvailabilityByShopOfferLimitPurchaseCountRegistry>(R"({"1": {"ShopOfferConfigId": 4, "Max": 1}})");
    EXPECT_TRUE(Holds({1}));
    store->Dispatch(ShopPurchasedOfferCountChanged{.Id = ShopOfferConfigId(4), .Delta = 1});
    EXPECT_FALSE(Holds({1}));

    Configure<AvailabilityByShopSpecialOfferCooldownEndedRegistry>(
        R"({"2": {"SpecialOfferId": 4, "CooldownSeconds": 60}})");
    store->Dispatch(ShopSpecialOfferStateChangedEvent{.Id = ShopSpecialOfferId(4), .EndTime = now.AddSeconds(-59)});
    EXPECT_FALSE(Holds({2}));
    now = now.AddSeconds(1);
    EXPECT_TRUE(Holds({2}));

    Configure<AvailabilityByDiaryProgressRegistry>(R"({"3": {"DiaryId": 4, "StageIndex": 1, "QuestIndex": 2}})");
    DiaryProgress& progress = store->Get<DiariesState>()->DiaryProgressStates[DiaryId(4)] = {1, 0, 2};
    EXPECT_FALSE(Holds({3}));
    progress = {1, 1, 0};
    EXPECT_TRUE(Holds({3}));
}

TEST_F(Availability, LetsAStatDominateOnATie) {
    Configure<AvailabilityByDominantClassStatRegistry>(R"({"1": {"TargetStatId": 1, "StatToCompareIds": [1, 2]}})");
    EXPECT_TRUE(Holds({1}));
    store->Dispatch(PlayerClassStatLevelChangedEvent{
        .ClassId = store->Get<PlayerClassState>()->CurrentClassId, .StatId = StatId(2), .Delta = 3});
    EXPECT_FALSE(Holds({1}));
}

} // namespace
} // namespace Orvane::Rules

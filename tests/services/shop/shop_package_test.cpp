/*
 * Installs the shop and ads packages from configuration held in memory and checks which services
 * they provide in local play. The fixture first defines the loader, registries, states and stub
 * services, then runs the package activators on the dependency tree. The test resolves services by
 * their interfaces, checks the concrete types behind them and buys one offer until the gold runs
 * out.
 */
#include <gtest/gtest.h>

#include "configuration/core/core_registries.h"
#include "configuration/packages/config_activators.h"
#include "configuration/registry/config_serializer.h"
#include "model/ads/ads_runtime_state.h"
#include "model/shop/shop_schedule_interface.h"
#include "rules/availability/availability_registries.h"
#include "rules/client_core/multiclass_registries.h"
#include "rules/client_core/reward_registries.h"
#include "rules/goods_packs/config/node_rank_registry.h"
#include "rules/items/equipment_item_registry.h"
#include "rules/multiclass/multiclass_service.h"
#include "rules/shop/config/module.h"
#include "rules/stats/stat_level_up_registry.h"
#include "rules/stats/stat_registry.h"
#include "services/ads/ads_activators.h"
#include "services/ads/ads_provider_service.h"
#include "services/goods_packs/embedded_apis.h"
#include "services/grpc/cluster_connector.h"
#include "services/shop/available_offers_service.h"
#include "services/shop/purchase_services.h"
#include "services/shop/shop_activators.h"
#include "state/classes/player_class_stats_state.h"
#include "state/global_map/global_map_state.h"
#include "state/quests/quests_state.h"
#include "state/rewards/enter_rewards_state.h"
#include "state/shop/special_offers_state.h"
#include "support/configuration/memory_loader.h"
#include "support/goods_packs/goods_pack_test_fixture.h"
#include "support/time/test_time.h"

namespace Orvane::Services {

namespace {

using Testing::MakeConfig;

// Together with NoSchedules this lets each offer pass, so a purchase or an availability check here
// cannot fail because of a rule or a schedule.
struct EverythingHolds final : Rules::IAvailabilityService {
    bool IsAvailable(const Configuration::AvailabilityRules&, const DateTime&) const override { return true; }
};

// Answers as if no offer had a schedule: each is available, none is a target, and there are no
// active times to report.
struct NoSchedules final : Model::IShopScheduleService {
    bool IsAvailable(Core::ShopOfferConfigId) const override { return true; }
    bool IsScheduleTarget(Core::ShopOfferConfigId) const override { return false; }
    bool IsScheduleTargetOrHierarchyParent(Core::ShopOfferConfigId) const override { return false; }
    std::optional<Model::ScheduleTime> TryGetActiveScheduleTimeByShopOffer(Core::ShopOfferConfigId) const override {
        return {};
    }
    std::optional<Model::ScheduleTime>
    TryGetActiveScheduleTimeByShopOfferOrHierarchyParent(Core::ShopOfferConfigId) const override {
        return {};
    }
    DateTime GetNextUpdateTime() const override { return {}; }
    DateTime GetFurthestEndTime() const override { return {}; }
    bool HasActiveScheduledOffers() const override { return false; }
};

// The shop and ads packages as the start scene runs them, in local play.
struct ShopPackage : Testing::GoodsPackTest {
    ShopPackage() {
        // The type names given to MakeConfig below, such as ShopOfferConfig, stand for types of
        // this module, so it is added before the packages are installed.
        TypeRegistry::AddModule("orvane.rules.shop.config", &Rules::RegisterShopConfigTypes);
        DefineNew<Configuration::ConfigSerializer>(Configuration::ConfigurationSerializerOptions::CreateOptions());
        const auto loader = DefineNew<Testing::MemoryLoader>();
        // The package JSON is written with numeric ids, unlike the Configure calls, which take
        // names such as "wood".
        const auto gold = Testing::ItemIdOf("gold").Value;
        // The three configs share id 1 and so describe one offer: its catalogue entry, its price
        // of 2 gold and its goods pack. In the format strings doubled braces print as single ones
        // and {0} takes the id.
        loader->Packages["shop"] = {MakeConfig(1, "shopoffer", "ShopOfferConfig", "{}"),
                                    MakeConfig(1, "shopoffer", "ShopOfferCurrencyConfig",
                                               fmt::format(R"({{"Currency": {{"Id": {0}, "Count": 2}}}})", gold)),
                                    MakeConfig(1, "shopoffer", "ShopOfferGoodsPack",
                                               fmt::format(R"({{"GoodsPackId": {0}}})", Pack("timber").Value))};
        // This setting makes the ads package choose the disabled provider that the test expects.
        loader->Packages["shop.ads"] = {MakeConfig(1, "adsSettings", "AdsSettings", R"({"AdsEnabled": false})")};
        // The contents of the pack are configured directly, not through the loader: one purchase
        // of offer 1 gives 3 wood.
        Configure<Rules::UnpackingInventoryItemsConfigRegistry>(
            R"({"timber": {"Items": [{"Id": "wood", "Count": 3}]}})");
        // These definitions come before Install, so that the services of the packages find what
        // they depend on when they are created.
        DefineWhatTheEmbeddedServicesRead();
        DefineNew<AnonymousConnector>();
        Install([](DependencyTree& tree) {
            ShopPackageActivator::Install(tree);
            tree.Register<ShopAdsPackageActivator>();
        });
    }

    // Of other packages and of the meta store.
    void DefineWhatTheEmbeddedServicesRead() {
        // Registries configured without JSON stay empty. They are needed as dependencies, not for
        // their contents.
        Configure<Rules::EquipmentItemRegistry>();
        Configure<Rules::GlobalMapNodeRankRegistry>();
        Configure<Rules::StatRegistry>();
        Configure<Rules::StatLevelUpRegistry>();
        Configure<Rules::EnterRewardsRegistry>();
        Configure<Configuration::TimeRegistry>();
        // One class with id 1 is enough here, and no class pairs are defined.
        Configure<Rules::MulticlassRegistry>(R"({"1": {}})");
        Configure<Rules::ClassMulticlassPairRegistry>();
        Configure<Rules::AvailabilityByShopSpecialOfferActivityRegistry>();
        DefineStates<State::PlayerClassStatsState, State::GlobalMapState, State::EnterRewardsState, State::QuestsState,
                     State::ShopSpecialOffersState>();
        // Comes after the multiclass registries and the player's states, which have to be in place
        // before the service is built.
        Build<Rules::MulticlassService>();
        DefineNew<Testing::TestTime>();
        DefineNew<EverythingHolds>();
        DefineNew<NoSchedules>();
    }
};

TEST_F(ShopPackage, SellsForCurrencyAndLeavesAdsOffWhenTheyAreNotEnabled) {
    const auto purchases = group->Cast<IPurchaseServiceApi>();
    // Stops the test unless purchases are handled by the embedded service, because the checks
    // below read the player's state right after each call.
    ASSERT_TRUE(purchases.As<EmbeddedPurchaseServiceApi>());
    player.Give("gold", 3);

    EXPECT_EQ(purchases->PurchaseForCurrencyAsync(Core::ShopOfferConfigId(1)).Result().Status, PurchaseStatus::Success);
    // 3 gold less the price of 2 leaves 1, and the pack adds 3 wood.
    EXPECT_EQ(std::pair(player.Count("gold"), player.Count("wood")), std::pair(1u, 3u));
    // The 1 gold left is less than the price of 2, so the same offer is now refused.
    EXPECT_EQ(purchases->PurchaseForCurrencyAsync(Core::ShopOfferConfigId(1)).Result().GoodsPackUnpackingResult.Status,
              Rules::GoodsPackUnpackStatus::NoCurrency);

    EXPECT_TRUE(group->Cast<IGoodsPackPlayerServiceApi>().As<EmbeddedGoodsPackPlayerServiceApi>());
    EXPECT_TRUE(group->Cast<Rules::IGoodsPackUnpackingService>());
    EXPECT_TRUE(group->Cast<Model::IAvailableShopOffersService>()->IsOfferAvailable(Core::ShopOfferConfigId(1)));
    EXPECT_TRUE(group->Cast<Model::IAdsProviderService>().As<DisabledAdsProviderService>());
    // The disabled state is also written to the store, where code that reads the state and not the
    // provider can see it.
    EXPECT_EQ(store->Get<Model::AdsRuntimeState>()->AdProviderState, Model::AdProviderState::Disabled);
}

} // namespace

} // namespace Orvane::Services

/*
 * Adds to its base fixture what upgrading items needs: exchange shops, a connector, the registries
 * for comparing items, and the client services for tier, level, rarity and reroll. The flag
 * decides whether the exchange APIs and the client services are installed at once or left to the
 * test.
 */
#include "support/item_upgrades/item_upgrade_fixture.h"

#include "client/item_leveling/client_item_level_upgrade_service.h"
#include "client/item_rarity_upgrade/client_item_rarity_upgrade_service.h"
#include "client/item_reroll/client_reroll_modifier_service.h"
#include "client/item_tier_upgrade/client_item_tier_upgrade_service.h"
#include "configuration/core/core_registries.h"
#include "model/crafting/free_craft_state.h"
#include "rules/battle/weapon_registry.h"
#include "rules/inventory/item_comparer.h"
#include "rules/inventory/item_sorting_registry.h"
#include "services/exchange/exchange_shops.h"
#include "services/exchange/installer/exchange_apis_activator.h"

namespace Orvane::Testing {

ItemUpgradeTest::ItemUpgradeTest(bool embeddedBackend) {
    DefineExchangeShops(*this);
    DefineNew<Services::AnonymousConnector>();
    Configure<Rules::ItemSortingRegistry>();
    Configure<Rules::WeaponRegistry>(R"({"sword": {}, "axe": {}, "great_sword": {}})");
    Configure<Configuration::FractionRegistry>();
    Build<Rules::ItemComparer>();
    // With false, neither is installed, so a test can first install APIs of its own and then call
    // `InstallClientServices()`. With true, the APIs go in before the services.
    if (embeddedBackend) {
        Install([](DependencyTree& tree) { tree.Register<Services::ExchangeApisActivator>(); });
        InstallClientServices();
    }
}

void ItemUpgradeTest::InstallClientServices() {
    Install([](DependencyTree& tree) {
        tree.Register<Client::ItemTierUpgrade::ClientItemTierUpgradeService>();
        tree.Register<Client::ItemLeveling::ClientItemLevelUpgradeService>();
        tree.Register<Client::ItemRarityUpgrade::ClientItemRarityUpgradeService>();
        tree.Register<Client::ItemReroll::ClientRerollModifierService>();
    });
}

// Marks the screen as free through an event to the store; nothing here takes the mark back.
void ItemUpgradeTest::MakeFree(Rules::ScreenType screen) const {
    store->Dispatch(Model::FreeCraftScreenAddedEvent{.ScreenType = screen});
}

} // namespace Orvane::Testing

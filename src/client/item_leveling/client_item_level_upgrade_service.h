#pragma once

#include "core/container/injected.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/level_upgrade.h"
#include "services/exchange/exchange_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"

namespace Orvane::Client::ItemLeveling {

// Sends one level upgrade: the target's slot, the donors' slots, and the resources given by amount. While the tutorial
// makes the screen free the item is raised on the client alone, and the donors and the price stay with the player.
class ClientItemLevelUpgradeService final : public virtual Object {
public:
    Task<Rules::ItemLevelUpgradeResult> LevelUpItemAsync(State::SlotReference target,
                                                         std::vector<State::SlotReference> sourceItems,
                                                         std::vector<Configuration::ItemPrice> resources);

private:
    Rules::ItemLevelUpgradeOperations::Registries Registries() const {
        return {*itemRegistry, *itemLevelingRegistry, *itemLevelPresetRegistry, *itemDonationRegistry,
                *itemLevelDonationPresetRegistry};
    }

    Need<Services::IItemLevelUpgradeServiceApi> serviceApi;
    Need<Services::IMetaStoreTransactionOrchestrator> transactionOrchestrator;
    Need<Rules::IPlayerItems> playerItems;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::ItemLevelingRegistry> itemLevelingRegistry;
    Need<Rules::ItemLevelPresetRegistry> itemLevelPresetRegistry;
    Need<Rules::ItemDonationRegistry> itemDonationRegistry;
    Need<Rules::ItemLevelDonationPresetRegistry> itemLevelDonationPresetRegistry;

    ORVANE_FIELDS(serviceApi, transactionOrchestrator, playerItems, itemRegistry, itemLevelingRegistry,
                  itemLevelPresetRegistry, itemDonationRegistry, itemLevelDonationPresetRegistry)
};

} // namespace Orvane::Client::ItemLeveling

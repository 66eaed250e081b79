/*
 * Upgrades an item's level along one of two paths. On a free screen the result is calculated and
 * applied locally; otherwise the request runs as a transaction through the service. Both paths
 * return the result whether or not it succeeded.
 */
#include "client/item_leveling/client_item_level_upgrade_service.h"

#include "client/meta_store/client_meta_store_transaction_utils.h"

namespace Orvane::Client::ItemLeveling {

using Rules::ExchangeStatus;
using Rules::ItemLevelUpgradeResult;
namespace Operations = Rules::ItemLevelUpgradeOperations;

Task<ItemLevelUpgradeResult>
ClientItemLevelUpgradeService::LevelUpItemAsync(State::SlotReference target,
                                                std::vector<State::SlotReference> sourceItems,
                                                std::vector<Configuration::ItemPrice> resources) {
    if (playerItems->IsFree(Rules::ScreenType::NpcItemLevelUpgrade)) {
        const ItemLevelUpgradeResult result =
            Operations::CalculateLevelUp(*playerItems, *playerItems, target, sourceItems, resources, Registries());
        // A failed calculation leaves the items untouched, and the caller reads the reason from
        // the status.
        if (result.Status == ExchangeStatus::Success) {
            Operations::ApplyLevelUp(*playerItems, target, result);
        }
        co_return result;
    }
    // The vectors can be moved into the request because the free path, which also reads them, has
    // already returned.
    co_return co_await transactionOrchestrator->ProcessTransactionAsync<ItemLevelUpgradeResult>(
        {this,
         [this, target, sourceItems = std::move(sourceItems), resources = std::move(resources)] {
             return serviceApi->LevelUpItemAsync(target, sourceItems, resources);
         }},
        [](const ItemLevelUpgradeResult& result) { return result.Status == ExchangeStatus::Success; },
        MetaStore::ClientMetaStoreTransactionUtils::ExchangeStatesToUpdate());
}

} // namespace Orvane::Client::ItemLeveling

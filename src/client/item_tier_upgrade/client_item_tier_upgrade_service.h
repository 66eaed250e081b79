#pragma once

#include "client/item_leveling/fuse_candidates.h"
#include "core/container/injected.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/tier_upgrade.h"
#include "services/exchange/exchange_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"

namespace Orvane::Client::ItemTierUpgrade {

// The tier upgrades of a shop: which of the player's items it takes, at what price, and the request itself. Free
// while the tutorial makes the screen so; then nothing goes to the backend.
class ClientItemTierUpgradeService final : public virtual Object {
public:
    Rules::UpgradeTierRecipe GetUpgradeTierRecipe(const State::Item& item, Core::NpcShopId shopId) const;

    // By ascending tier, what is worn first within each; the lists carry the revision of the player's items.
    UI::EquatableList<ItemTypedFuseTierGroup>
    GetItemsForUpgradeTier(Core::NpcShopId shopId, std::span<const Configuration::ItemType> suitableTypes);
    bool IsSuitableItem(const State::Item& item, const Rules::NpcShopUpgradeTierEntry& shop) const;
    UI::EquatableList<ItemTypedFuseTierGroup> SortAndGroup(std::vector<Rules::TargetItem> source,
                                                           std::int64_t revision) const;
    int CompareItem(const Rules::TargetItem& item1, const Rules::TargetItem& item2) const;

    Task<Rules::ItemTierUpgradeResult> UpgradeItemTierAsync(State::SlotReference reference, Core::NpcShopId shopId);

    const Rules::NpcShopUpgradeTierRegistry& Shops() const { return *npcShopUpgradeTierRegistry; }
    const Configuration::ItemRegistry& Items() const { return *itemRegistry; }

private:
    Need<Rules::IPlayerItems> playerItems;
    Need<Rules::IItemComparer> itemComparer;
    Need<Rules::IItemTierUpgradeService> upgradeService;
    Need<IStore> store;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::NpcShopUpgradeTierRegistry> npcShopUpgradeTierRegistry;
    Need<Services::IItemTierUpgradeServiceApi> serviceApi;
    Need<Services::IMetaStoreTransactionOrchestrator> transactionOrchestrator;

    ORVANE_FIELDS(playerItems, itemComparer, upgradeService, store, itemRegistry, npcShopUpgradeTierRegistry,
                  serviceApi, transactionOrchestrator)
};

} // namespace Orvane::Client::ItemTierUpgrade

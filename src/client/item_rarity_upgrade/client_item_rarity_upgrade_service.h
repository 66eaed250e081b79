#pragma once

#include "client/item_leveling/fuse_candidates.h"
#include "core/container/injected.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/rarity_upgrade.h"
#include "rules/items/item_leveling_registry.h"
#include "services/exchange/exchange_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"

namespace Orvane::Client::ItemRarityUpgrade {

// The rarity upgrades of a shop: which of the player's items it takes, at what price, and the request itself. Free
// while the tutorial makes the screen so; then nothing goes to the backend.
class ClientItemRarityUpgradeService final : public virtual Object {
public:
    Rules::UpgradeRarityRecipe GetUpgradeRarityRecipe(const State::Item& item, Core::NpcShopId shopId) const;

    // Every whole single item of the listed types that can reach the shop's level, by ascending tier, what is worn
    // first within each; the lists carry the revision of the player's items.
    UI::EquatableList<ItemTypedFuseTierGroup>
    GetItemsForUpgradeRarity(Core::NpcShopId shopId, std::span<const Configuration::ItemType> suitableTypes);
    bool IsSuitableItem(const State::Item& item, Core::NpcShopId shopId) const;
    UI::EquatableList<ItemTypedFuseTierGroup> SortAndGroup(std::vector<Rules::TargetItem> source,
                                                           std::int64_t revision) const;
    int CompareItem(const Rules::TargetItem& item1, const Rules::TargetItem& item2) const;

    Task<Rules::RerollResult> UpgradeItemRarityAsync(State::SlotReference reference, Core::NpcShopId shopId);

    const Rules::NpcShopUpgradeRarityRegistry& Shops() const { return *npcShopUpgradeRarityRegistry; }
    const Configuration::ItemRegistry& Items() const { return *itemRegistry; }

private:
    Need<Rules::IPlayerItems> playerItems;
    Need<Rules::IItemComparer> itemComparer;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::ItemLevelingRegistry> itemLevelingRegistry;
    Need<Rules::ItemLevelPresetRegistry> itemLevelPresetRegistry;
    Need<Rules::NpcShopUpgradeRarityRegistry> npcShopUpgradeRarityRegistry;
    Need<Services::IItemRarityUpgradeServiceApi> serviceApi;
    Need<Rules::IItemRarityUpgradeService> upgradeService;
    Need<Rules::IItemModifierService> modifierService;
    Need<IStore> store;
    Need<Services::IMetaStoreTransactionOrchestrator> transactionOrchestrator;

    ORVANE_FIELDS(playerItems, itemComparer, itemRegistry, itemLevelingRegistry, itemLevelPresetRegistry,
                  npcShopUpgradeRarityRegistry, serviceApi, upgradeService, modifierService, store,
                  transactionOrchestrator)
};

} // namespace Orvane::Client::ItemRarityUpgrade

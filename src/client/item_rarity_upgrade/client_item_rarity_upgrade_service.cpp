/*
 * Decides which items a shop can raise in rarity, groups them for the picker and carries out the
 * upgrade. Candidates pass through `IsSuitableItem`, and `SortAndGroup` then orders the remaining
 * ones under the current revision of the player's items. An upgrade either runs locally against
 * the store, when the screen is free, or goes to the service API inside a transaction; the caller
 * gets a `RerollResult` both ways.
 */
#include "client/item_rarity_upgrade/client_item_rarity_upgrade_service.h"

#include "client/item_leveling/item_leveling_rules.h"
#include "client/meta_store/client_meta_store_transaction_utils.h"
#include "platform/base/collections/sort.h"
#include "rules/items/inventory_utils.h"
#include "rules/items/player_containers.h"

namespace Orvane::Client::ItemRarityUpgrade {

using Rules::ExchangeStatus;
using Rules::RerollResult;
using Rules::TargetItem;

Rules::UpgradeRarityRecipe ClientItemRarityUpgradeService::GetUpgradeRarityRecipe(const State::Item& item,
                                                                                  Core::NpcShopId shopId) const {
    // The recipe comes from the same `ItemRarityUpgradeOperations` that performs the free upgrade
    // below.
    return Rules::ItemRarityUpgradeOperations::GetUpgradeRarityRecipe(*npcShopUpgradeRarityRegistry, *itemRegistry,
                                                                      item, shopId);
}

UI::EquatableList<ItemTypedFuseTierGroup>
ClientItemRarityUpgradeService::GetItemsForUpgradeRarity(Core::NpcShopId shopId,
                                                         std::span<const Configuration::ItemType> suitableTypes) {
    std::vector<TargetItem> candidates =
        ItemLevelingUtils::GetSingleItemsOfTypes(*playerItems, *itemRegistry, suitableTypes,
                                                 [&](const State::Item& item) { return IsSuitableItem(item, shopId); });
    return SortAndGroup(std::move(candidates), static_cast<std::int64_t>(playerItems->Revision()));
}

// Only what can still reach the level that the shop asks, and is not broken.
bool ClientItemRarityUpgradeService::IsSuitableItem(const State::Item& item, Core::NpcShopId shopId) const {
    const Rules::ItemLevelingEntry* leveling = itemLevelingRegistry->TryGet(item.Id);
    // An item without a leveling entry has no preset to look up, so it is refused here.
    if (!leveling) {
        return false;
    }
    // The cap is that of the rarity the item has now, and its present level plays no part. If the
    // shop requires 10, a preset with `MaxLevel` 10 passes and one with 9 fails, even for an item
    // still at its lowest level.
    const Core::ItemLevelPresetId presetId = leveling->PresetsId.GetByRarity(item.Rarity);
    const int maxLevel = itemLevelPresetRegistry->Get(presetId).MaxLevel;
    if (maxLevel < npcShopUpgradeRarityRegistry->Get(shopId).RequiredItemRank) {
        return false;
    }
    return !Rules::InventoryUtils::IsBroken(item, *itemRegistry);
}

UI::EquatableList<ItemTypedFuseTierGroup> ClientItemRarityUpgradeService::SortAndGroup(std::vector<TargetItem> source,
                                                                                       std::int64_t revision) const {
    // `source` is taken by value and moved on, so a caller that moves its vector in causes no copy
    // of the items.
    return ItemLevelingUtils::SortWornFirstAndGroupByTier(std::move(source), *itemComparer, *itemRegistry, revision);
}

int ClientItemRarityUpgradeService::CompareItem(const TargetItem& item1, const TargetItem& item2) const {
    return ItemLevelingUtils::CompareWornFirst(item1, item2, *itemComparer);
}

// A coroutine: its parameters are values, so they stay valid in its frame across the suspension.
// The request also captures `this`, so the service has to outlive the task.
Task<RerollResult> ClientItemRarityUpgradeService::UpgradeItemRarityAsync(State::SlotReference reference,
                                                                          Core::NpcShopId shopId) {
    if (playerItems->IsFree(Rules::ScreenType::NpcItemRarityUpgrade)) {
        // This path finishes without suspending and touches neither `serviceApi` nor the
        // orchestrator. `playerItems` fills two parameters of the operation.
        co_return Rules::ItemRarityUpgradeOperations::UpgradeRarity(*upgradeService, *store, reference, shopId,
                                                                    *playerItems, *playerItems, *modifierService, true);
    }
    // The request is passed as a callback for the orchestrator to run. Only the status `Success`
    // satisfies the second callback; any other counts as a failed exchange.
    co_return co_await transactionOrchestrator->ProcessTransactionAsync<RerollResult>(
        {this, [this, reference, shopId] { return serviceApi->UpgradeItemRarityAsync(reference, shopId); }},
        [](const RerollResult& result) { return result.Status == ExchangeStatus::Success; },
        MetaStore::ClientMetaStoreTransactionUtils::ExchangeStatesToUpdate());
}

} // namespace Orvane::Client::ItemRarityUpgrade

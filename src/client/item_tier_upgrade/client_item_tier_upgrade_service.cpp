/*
 * Finds the items a shop can raise by a tier and carries out the upgrade. An item qualifies when
 * some combination of the shop starts from it, its rarity matches the shop's and it is not broken.
 * The lists and the comparison use the same comparer with worn items first, so their orders agree.
 * An upgrade is applied directly to the store on a free screen and otherwise goes through a server
 * transaction.
 */
#include "client/item_tier_upgrade/client_item_tier_upgrade_service.h"

#include "client/item_leveling/item_leveling_rules.h"
#include "client/meta_store/client_meta_store_transaction_utils.h"
#include "platform/base/collections/ordered_set.h"
#include "platform/base/collections/sort.h"
#include "rules/items/inventory_utils.h"
#include "rules/items/player_containers.h"

namespace Orvane::Client::ItemTierUpgrade {

using Rules::ExchangeStatus;
using Rules::ItemTierUpgradeResult;
using Rules::TargetItem;

Rules::UpgradeTierRecipe ClientItemTierUpgradeService::GetUpgradeTierRecipe(const State::Item& item,
                                                                            Core::NpcShopId shopId) const {
    return Rules::ItemTierUpgradeOperations::GetUpgradeTierRecipe(*npcShopUpgradeTierRegistry, *itemRegistry, item,
                                                                  shopId);
}

UI::EquatableList<ItemTypedFuseTierGroup>
ClientItemTierUpgradeService::GetItemsForUpgradeTier(Core::NpcShopId shopId,
                                                     std::span<const Configuration::ItemType> suitableTypes) {
    const Rules::NpcShopUpgradeTierEntry& shop = npcShopUpgradeTierRegistry->Get(shopId);
    // Collects the starting items of every combination across all types and tiers once, so that
    // each candidate needs a single lookup instead of a walk through the nested lists. An id that
    // appears in several combinations is kept once.
    OrderedSet<Core::ItemId> upgradable;
    for (const Rules::ItemTypeToTiers& type : shop.TypeToToTiers) {
        for (const Rules::TierToCombinations& tier : type.TierToCombinations) {
            for (const Rules::TierUpgradeCombination& combination : tier.TierUpgradeCombinations) {
                upgradable.Add(combination.FromItemId);
            }
        }
    }

    // The caller's types narrow the search in addition to the shop's combinations: an item the
    // shop could upgrade is still left out if its type is not among them.
    std::vector<TargetItem> candidates = ItemLevelingUtils::GetSingleItemsOfTypes(
        *playerItems, *itemRegistry, suitableTypes,
        [&](const State::Item& item) { return upgradable.Contains(item.Id) && IsSuitableItem(item, shop); });
    // The revision of the player's items goes along with the groups, tying the result to the
    // inventory it was built from.
    return SortAndGroup(std::move(candidates), static_cast<std::int64_t>(playerItems->Revision()));
}

bool ClientItemTierUpgradeService::IsSuitableItem(const State::Item& item,
                                                  const Rules::NpcShopUpgradeTierEntry& shop) const {
    // The rarity must be equal, not merely high enough: a shop that requires 3 turns away an item
    // of rarity 4 as well as one of 2.
    return static_cast<Core::RarityType>(item.Rarity) == shop.RequiredRarity &&
           !Rules::InventoryUtils::IsBroken(item, *itemRegistry);
}

UI::EquatableList<ItemTypedFuseTierGroup> ClientItemTierUpgradeService::SortAndGroup(std::vector<TargetItem> source,
                                                                                     std::int64_t revision) const {
    return ItemLevelingUtils::SortWornFirstAndGroupByTier(std::move(source), *itemComparer, *itemRegistry, revision);
}

// Compares two items by the worn first rule that SortAndGroup uses, so a change of order has to be
// made in both.
int ClientItemTierUpgradeService::CompareItem(const TargetItem& item1, const TargetItem& item2) const {
    return ItemLevelingUtils::CompareWornFirst(item1, item2, *itemComparer);
}

Task<ItemTierUpgradeResult> ClientItemTierUpgradeService::UpgradeItemTierAsync(State::SlotReference reference,
                                                                               Core::NpcShopId shopId) {
    // Asked when the upgrade starts, not when the list was built. The free path finishes without
    // calling the service API and without waiting.
    if (playerItems->IsFree(Rules::ScreenType::NpcItemTierUpgrade)) {
        co_return Rules::ItemTierUpgradeOperations::UpgradeTier(*upgradeService, *store, reference, shopId,
                                                                *playerItems, *playerItems, true);
    }
    // The request copies the reference and the shop id, so it does not rely on the caller's
    // values. Only a Success status counts as a completed transaction; any other result is
    // reported to the orchestrator as a failure.
    co_return co_await transactionOrchestrator->ProcessTransactionAsync<ItemTierUpgradeResult>(
        {this, [this, reference, shopId] { return serviceApi->UpgradeItemTierAsync(reference, shopId); }},
        [](const ItemTierUpgradeResult& result) { return result.Status == ExchangeStatus::Success; },
        MetaStore::ClientMetaStoreTransactionUtils::ExchangeStatesToUpdate());
}

} // namespace Orvane::Client::ItemTierUpgrade

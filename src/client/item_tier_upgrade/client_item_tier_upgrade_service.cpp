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
    OrderedSet<Core::ItemId> upgradable;
    for (const Rules::ItemTypeToTiers& type : shop.TypeToToTiers) {
        for (const Rules::TierToCombinations& tier : type.TierToCombinations) {
            for (const Rules::TierUpgradeCombination& combination : tier.TierUpgradeCombinations) {
                upgradable.Add(combination.FromItemId);
            }
        }
    }

    std::vector<TargetItem> candidates;
    for (const auto& [id, held] : playerItems->GetAllItems()) {
        if (!upgradable.Contains(id)) {
            continue;
        }
        const Configuration::ItemEntry& entry = itemRegistry->Get(id);
        if (entry.StackSize >= 2) {
            continue;
        }
        for (const State::SlotReference reference : held.References) {
            const State::Slot item = Rules::TryGetItem(*playerItems, reference);
            if (!item || std::ranges::find(suitableTypes, entry.Type) == suitableTypes.end() ||
                !IsSuitableItem(*item, shop)) {
                continue;
            }
            candidates.push_back(TargetItem::Slot(*item, reference));
        }
    }
    return SortAndGroup(std::move(candidates), static_cast<std::int64_t>(playerItems->Revision()));
}

bool ClientItemTierUpgradeService::IsSuitableItem(const State::Item& item,
                                                  const Rules::NpcShopUpgradeTierEntry& shop) const {
    return static_cast<Core::RarityType>(item.Rarity) == shop.RequiredRarity &&
           !Rules::InventoryUtils::IsBroken(item, *itemRegistry);
}

UI::EquatableList<ItemTypedFuseTierGroup> ClientItemTierUpgradeService::SortAndGroup(std::vector<TargetItem> source,
                                                                                     std::int64_t revision) const {
    InsertionSort(source,
                  [&](const TargetItem& first, const TargetItem& second) { return CompareItem(first, second) < 0; });
    return ItemLevelingUtils::GroupByTier(source, *itemRegistry, revision);
}

int ClientItemTierUpgradeService::CompareItem(const TargetItem& item1, const TargetItem& item2) const {
    if (item1.IsEquipped() != item2.IsEquipped()) {
        return item1.IsEquipped() ? -1 : 1;
    }
    return itemComparer->CompareItems(item1.Item, item2.Item, false);
}

Task<ItemTierUpgradeResult> ClientItemTierUpgradeService::UpgradeItemTierAsync(State::SlotReference reference,
                                                                               Core::NpcShopId shopId) {
    if (playerItems->IsFree(Rules::ScreenType::NpcItemTierUpgrade)) {
        co_return Rules::ItemTierUpgradeOperations::UpgradeTier(*upgradeService, *store, reference, shopId,
                                                                *playerItems, *playerItems, true);
    }
    co_return co_await transactionOrchestrator->ProcessTransactionAsync<ItemTierUpgradeResult>(
        {this, [this, reference, shopId] { return serviceApi->UpgradeItemTierAsync(reference, shopId); }},
        [](const ItemTierUpgradeResult& result) { return result.Status == ExchangeStatus::Success; },
        MetaStore::ClientMetaStoreTransactionUtils::ExchangeStatesToUpdate());
}

} // namespace Orvane::Client::ItemTierUpgrade

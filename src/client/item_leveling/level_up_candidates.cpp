/*
 * Builds the sorted list of what the player holds for leveling and picks the tutorial's weapon
 * from such a list. GetLevelUpItems walks the held items, drops ids that neither registry knows,
 * turns the rest into single slots or whole stacks, then sorts them. WeaponToRaiseFirst relies on
 * that order for its fallback.
 */
#include "client/item_leveling/level_up_candidates.h"

#include "client/item_leveling/fuse_candidates.h"
#include "platform/base/collections/sort.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/config/item_donation_registries.h"
#include "rules/items/inventory_utils.h"
#include "rules/items/item_leveling_registry.h"
#include "rules/items/player_containers.h"
#include "state/inventory/preset_slot.h"

namespace Orvane::Client::ItemLevelingUtils {

using Configuration::ItemType;
using Rules::TargetItem;

bool IsUpgradeItem(Core::ItemId id, const Rules::ItemLevelingRegistry& leveling,
                   const Rules::ItemDonationRegistry& donations) {
    return leveling.ContainsKey(id) || donations.ContainsKey(id);
}

bool IsSuitableItem(const State::Slot& item, const Configuration::ItemRegistry& items) {
    // Presence must be tested first, as the item is dereferenced right after.
    return item && !Rules::InventoryUtils::IsBroken(*item, items);
}

UI::EquatableList<TargetItem> GetLevelUpItems(Rules::IPlayerItems& playerItems,
                                              const Configuration::ItemRegistry& items,
                                              const Rules::IItemComparer& comparer,
                                              const Rules::ItemLevelingRegistry& leveling,
                                              const Rules::ItemDonationRegistry& donations, ItemType type) {
    std::vector<TargetItem> candidates;
    for (const auto& [id, held] : playerItems.GetAllItems()) {
        if (!IsUpgradeItem(id, leveling, donations)) {
            continue;
        }
        const ItemType itemType = items.Get(id).Type;
        if (itemType == type) {
            // An id held in three slots gives up to three candidates. An empty result of
            // TryGetItem and a broken item are both dropped by IsSuitableItem.
            for (const State::SlotReference reference : held.References) {
                if (const State::Slot item = Rules::TryGetItem(playerItems, reference); IsSuitableItem(item, items)) {
                    candidates.push_back(TargetItem::Slot(*item, reference));
                }
            }
        } else if (itemType == ItemType::Resource) {
            // One candidate stands for the whole amount: a TotalAmount of 40 becomes one stack of
            // 40, however many slots hold it.
            candidates.push_back(TargetItem::Stack({.Id = id, .Count = held.TotalAmount}));
        }
    }
    InsertionSort(candidates, [&](const TargetItem& first, const TargetItem& second) {
        return CompareFuseTargetItem(comparer, first, second) < 0;
    });
    UI::EquatableList<TargetItem> list;
    list.SetData(std::move(candidates), playerItems.Revision());
    return list;
}

// The result points into candidates, so it must not be used after that list is changed or gone.
const TargetItem* WeaponToRaiseFirst(const UI::EquatableList<TargetItem>& candidates) {
    const TargetItem* first = nullptr;
    for (int index = 0; index < candidates.Count(); ++index) {
        const TargetItem& candidate = candidates[index];
        if (candidate.IsStack()) {
            continue;
        }
        if (candidate.IsEquipped() && candidate.Reference.SlotId == State::SlotIdOf(State::PresetSlot::Weapon)) {
            return &candidate;
        }
        // Remembered without stopping, since the weapon in hand may come later: with a stack at 0,
        // a spare at 1 and the weapon in hand at 3, the result is 3; without the last, it is 1.
        if (!first) {
            first = &candidate;
        }
    }
    return first;
}

} // namespace Orvane::Client::ItemLevelingUtils

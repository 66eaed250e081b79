/*
 * Builds the sorted list of the player's items whose rarity can be extracted, walking the held
 * items by id and then slot by slot. The type test depends on the id alone and the rarity and
 * broken tests on the single item, so they run at different depths of the loop. The finished list
 * is stamped with the revision of the player's items, which the shop screen later compares to tell
 * whether it must be rebuilt.
 */
#include "client/item_rarity_extraction/rarity_extraction_utils.h"

#include "client/item_leveling/fuse_candidates.h"
#include "platform/base/collections/sort.h"
#include "rules/containers/player_items_interface.h"
#include "rules/inventory/item_comparer.h"
#include "rules/items/inventory_utils.h"
#include "rules/items/player_containers.h"

namespace Orvane::Client::RarityExtractionUtils {

using Configuration::ItemType;

bool IsItemTypeCorrect(ItemType itemType, const Configuration::ItemEntry& entry) {
    // `None` is a wildcard for two types only: an armour entry passes, while an entry whose own
    // type is `None` does not.
    if (itemType == ItemType::None) {
        return entry.Type == ItemType::Weapon || entry.Type == ItemType::Armor;
    }
    return entry.Type == itemType;
}

bool IsSuitableItem(const State::Item& item, const Configuration::ItemRegistry& itemRegistry) {
    if (static_cast<Core::RarityType>(item.Rarity) == Core::RarityType::Common) {
        return false;
    }
    return !Rules::InventoryUtils::IsBroken(item, itemRegistry);
}

UI::EquatableList<Rules::TargetItem> GetSuitableForExtractionItems(Rules::IPlayerItems& playerItems,
                                                                   const Configuration::ItemRegistry& itemRegistry,
                                                                   const Rules::IItemComparer& comparer,
                                                                   ItemType selectedType) {
    std::vector<Rules::TargetItem> items;
    for (const auto& [id, held] : playerItems.GetAllItems()) {
        // A wrong type skips all slots of the id before any of them is read.
        if (!IsItemTypeCorrect(selectedType, itemRegistry.Get(id))) {
            continue;
        }
        for (const State::SlotReference reference : held.References) {
            // A reference may yield no item, so the result is tested before it is dereferenced.
            const State::Slot item = Rules::TryGetItem(playerItems, reference);
            if (item && IsSuitableItem(*item, itemRegistry)) {
                items.push_back(Rules::TargetItem::Slot(*item, reference));
            }
        }
    }
    InsertionSort(items, [&](const Rules::TargetItem& first, const Rules::TargetItem& second) {
        return ItemLevelingUtils::CompareFuseTargetItem(comparer, first, second) < 0;
    });
    UI::EquatableList<Rules::TargetItem> list;
    // The same signed cast is used where `UpdateAvailableItems` compares revisions, so the two
    // values match until the player's items change.
    list.SetData(std::move(items), static_cast<std::int64_t>(playerItems.Revision()));
    return list;
}

} // namespace Orvane::Client::RarityExtractionUtils

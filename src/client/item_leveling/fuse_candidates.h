#pragma once

#include "rules/containers/target_item.h"
#include "rules/inventory/item_comparer.h"
#include "ui/core/equatable_list.h"

namespace Orvane::Client {

// The candidates of one tier, as a picker shows them.
struct ItemTypedFuseTierGroup {
    int Tier = 0;
    bool CanUpgrade = false;
    UI::EquatableList<Rules::TargetItem> Items;

    bool operator==(const ItemTypedFuseTierGroup&) const = default;
};

namespace ItemLevelingUtils {

// Negative when the first comes first: stacks, then what is worn, then by the order of items.
inline int CompareFuseTargetItem(const Rules::IItemComparer& comparer, const Rules::TargetItem& first,
                                 const Rules::TargetItem& second) {
    if (first.IsStack() != second.IsStack()) {
        return first.IsStack() ? -1 : 1;
    }
    if (first.IsEquipped() != second.IsEquipped()) {
        return first.IsEquipped() ? -1 : 1;
    }
    return comparer.CompareItems(first.Item, second.Item, false);
}

} // namespace ItemLevelingUtils
} // namespace Orvane::Client

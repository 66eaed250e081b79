#pragma once

#include <cstdint>

#include "core/ids/ids.h"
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

// What a screen's candidates were last built for: a revision of the player's items and a shop. Their lists carry a
// stamp of their own, so that a list built for another shop from the same items is drawn anew.
class CandidatesStamp {
public:
    bool IsCurrent(std::uint64_t itemsRevision, Core::NpcShopId shopId) const {
        return !isStale && itemsRevision == builtRevision && shopId == builtShopId;
    }
    // The candidates are built anew for these; gives the stamp that their lists carry.
    std::int64_t Renew(std::uint64_t itemsRevision, Core::NpcShopId shopId) {
        builtRevision = itemsRevision;
        builtShopId = shopId;
        isStale = false;
        return ++stamp;
    }
    // Built anew next time whatever the items and the shop, as after a tab.
    void MarkStale() { isStale = true; }

private:
    std::uint64_t builtRevision = 0;
    Core::NpcShopId builtShopId;
    bool isStale = true;
    std::int64_t stamp = 0;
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

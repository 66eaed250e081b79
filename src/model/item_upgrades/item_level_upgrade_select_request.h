#pragma once

#include "core/container/data.h"
#include "rules/containers/target_item.h"

namespace Orvane::Model {

// Asks the item level upgrade screen to select an item: the target, or one donor.
struct ItemLevelUpgradeSelectRequest : SingletonEvent<ItemLevelUpgradeSelectRequest> {
    Rules::TargetItem Item;

    static ItemLevelUpgradeSelectRequest WithValue(const Rules::TargetItem& item) { return {.Item = item}; }
};

} // namespace Orvane::Model

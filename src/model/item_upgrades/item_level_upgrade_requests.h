#pragma once

#include "core/container/data.h"

// What the item level upgrade screen asks of its controller, besides a selection.
namespace Orvane::Model {

struct ItemLevelUpgradeClearIgniteSlotRequest : SingletonEvent<ItemLevelUpgradeClearIgniteSlotRequest> {
    int Index = 0;

    static ItemLevelUpgradeClearIgniteSlotRequest WithValue(int index) { return {.Index = index}; }
};

struct ItemLevelUpgradeResetRequest : SingletonEvent<ItemLevelUpgradeResetRequest> {};

struct ItemLevelUpgradeUpgradeRequest : SingletonEvent<ItemLevelUpgradeUpgradeRequest> {};

} // namespace Orvane::Model

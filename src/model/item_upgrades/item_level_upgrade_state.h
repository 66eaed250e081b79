#pragma once

#include <vector>

#include "core/store/event_source.h"
#include "platform/base/exception.h"
#include "rules/containers/target_item.h"

namespace Orvane::Model {

// The item being levelled and its donors, in the order they were chosen. A donor from a slot is given whole; a stack
// donor is an amount of a resource. Donors exist only while a target is chosen, and never include it.
struct ItemLevelUpgradeState final : IMutableState {
    Rules::TargetItem TargetItemSlot;
    std::vector<Rules::TargetItem> IgniteItems;
};

// Keeps the donors.
struct ItemLevelUpgradeTargetItemChangedEvent : EventSource<ItemLevelUpgradeState> {
    Rules::TargetItem ItemSlot;

    void ApplyTo(ItemLevelUpgradeState& state) const { state.TargetItemSlot = ItemSlot; }
};

struct ItemLevelUpgradeIgniteItemAddedEvent : EventSource<ItemLevelUpgradeState> {
    Rules::TargetItem Item;

    void ApplyTo(ItemLevelUpgradeState& state) const { state.IgniteItems.push_back(Item); }
};

struct ItemLevelUpgradeIgniteItemRemovedEvent : EventSource<ItemLevelUpgradeState> {
    int Index = 0;

    void ApplyTo(ItemLevelUpgradeState& state) const {
        if (Index < 0 || Index >= static_cast<int>(state.IgniteItems.size())) {
            throw ArgumentOutOfRangeException("Donor {0} is not among the {1} chosen", Index, state.IgniteItems.size());
        }
        state.IgniteItems.erase(state.IgniteItems.begin() + Index);
    }
};

struct ItemLevelUpgradeResetEvent : EventSource<ItemLevelUpgradeState> {
    void ApplyTo(ItemLevelUpgradeState& state) const {
        state.TargetItemSlot = {};
        state.IgniteItems.clear();
    }
};

} // namespace Orvane::Model

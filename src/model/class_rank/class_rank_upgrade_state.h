#pragma once

#include "configuration/core/item_registry.h"
#include "core/store/event_source.h"
#include "platform/base/collections/list.h"
#include "rules/containers/target_item.h"

namespace Orvane::Model {

// What the player has picked to donate to a class.
struct ClassRankUpgradeState final : IMutableState {
    std::vector<Rules::TargetItem> IgniteItems;
    Configuration::ItemType SelectedItemType = Configuration::ItemType::None; // the tab
};

struct ClassRankUpgradeIgniteItemAddedEvent : EventSource<ClassRankUpgradeState> {
    Rules::TargetItem Item;

    void ApplyTo(ClassRankUpgradeState& state) const { state.IgniteItems.push_back(Item); }
};

struct ClassRankUpgradeIgniteItemRemovedEvent : EventSource<ClassRankUpgradeState> {
    int Index = 0;

    void ApplyTo(ClassRankUpgradeState& state) const { RemoveAt(state.IgniteItems, Index); }
};

struct ClassRankUpgradeResetEvent : EventSource<ClassRankUpgradeState> {
    void ApplyTo(ClassRankUpgradeState& state) const { state.IgniteItems.clear(); }
};

struct ClassUpgradeItemTypeSelectionChangedEvent : EventSource<ClassRankUpgradeState> {
    Configuration::ItemType ItemType = Configuration::ItemType::None;

    void ApplyTo(ClassRankUpgradeState& state) const { state.SelectedItemType = ItemType; }
};

} // namespace Orvane::Model

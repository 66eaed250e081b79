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

// Keeps the tab.
struct ClassRankUpgradeResetEvent : EventSource<ClassRankUpgradeState> {
    void ApplyTo(ClassRankUpgradeState& state) const { state.IgniteItems.clear(); }
};

struct ClassUpgradeItemTypeSelectionChangedEvent : EventSource<ClassRankUpgradeState> {
    Configuration::ItemType ItemType = Configuration::ItemType::None;

    void ApplyTo(ClassRankUpgradeState& state) const { state.SelectedItemType = ItemType; }
};

// The stack of which the amount window asks how much to pick.
struct ClassRankUpgradeSelectionNotificationState final : IMutableState {
    Rules::TargetItem TargetItem;
};

struct ClassRankUpgradeSelectionNotificationChangedEvent : EventSource<ClassRankUpgradeSelectionNotificationState> {
    Rules::TargetItem TargetItem;

    void ApplyTo(ClassRankUpgradeSelectionNotificationState& state) const { state.TargetItem = TargetItem; }
};

// The class whose new rank the rank window celebrates.
struct ClassRankChangeNotificationState final : IMutableState {
    Core::ClassId ClassId;
};

struct ClassRankChangeNotificationClassChangedEvent : EventSource<ClassRankChangeNotificationState> {
    Core::ClassId ClassId;

    void ApplyTo(ClassRankChangeNotificationState& state) const { state.ClassId = ClassId; }
};

} // namespace Orvane::Model

#pragma once

#include "core/store/event_source.h"
#include "rules/containers/target_item.h"

namespace Orvane::Model {

// The item that a level upgrade has just raised, for the window that shows it.
struct ItemLevelUpgradeNotificationState final : IMutableState {
    State::Item TargetItem; // with its new level and experience
    std::uint16_t PreviousLevel = 0;
};

struct ItemLevelUpgradeNotificationTargetChangedEvent : EventSource<ItemLevelUpgradeNotificationState> {
    State::Item TargetItem;
    std::uint16_t PreviousLevel = 0;

    void ApplyTo(ItemLevelUpgradeNotificationState& state) const {
        state.TargetItem = TargetItem;
        state.PreviousLevel = PreviousLevel;
    }
};

// The stack of which the player chooses how many units to donate.
struct ItemLevelUpgradeSelectionNotificationState final : IMutableState {
    Rules::TargetItem TargetItem;
};

struct ItemLevelUpgradeSelectionNotificationChangedEvent : EventSource<ItemLevelUpgradeSelectionNotificationState> {
    Rules::TargetItem TargetItem;

    void ApplyTo(ItemLevelUpgradeSelectionNotificationState& state) const { state.TargetItem = TargetItem; }
};

} // namespace Orvane::Model

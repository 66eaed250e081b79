#pragma once

#include <optional>
#include <vector>

#include "core/store/event_source.h"
#include "rules/containers/target_item.h"
#include "rules/exchange/config/price_table_registries.h"
#include "state/items/modifiers.h"

namespace Orvane::Model {

// What the reroll screen knows of the chosen item: the price, the essence held and asked, and its modifiers.
struct RerollInfo {
    Rules::RerollConfig Config;
    std::uint32_t AvailableAmount = 0; // with the price added while the screen is free
    std::uint32_t RequiredAmount = 0;
    bool IsEnoughCurrency = false;
    bool IsEnoughEssences = false;
    std::vector<State::Modifier> CurrentModifiers;   // the filled slots in order
    std::optional<std::uint8_t> LockedModifierIndex; // the slot rerolled before, the only one that can be again

    bool operator==(const RerollInfo&) const = default;
};

// The item chosen on the reroll screen; the info is there exactly while an item is.
struct RerollModifierState final : IMutableState {
    Rules::TargetItem SelectedItem;
    std::optional<RerollInfo> RerollInfo;
};

struct RerollModifierSelectItemEvent : EventSource<RerollModifierState> {
    Rules::TargetItem SelectedItem;
    Model::RerollInfo RerollInfo;

    void ApplyTo(RerollModifierState& state) const {
        state.SelectedItem = SelectedItem;
        state.RerollInfo = RerollInfo;
    }
};

struct RerollModifierStateResetEvent : EventSource<RerollModifierState> {
    void ApplyTo(RerollModifierState& state) const {
        state.SelectedItem = {};
        state.RerollInfo.reset();
    }
};

// The last reroll once its modifier was chosen, for its result window. It stays until the next one.
struct RerollModifierResultNotificationState final : IMutableState {
    State::Item TargetItem;
    std::uint16_t SelectedModifierIndex = 0; // the slot that was rerolled
};

struct RerollModifierResultNotificationTargetChangedEvent : EventSource<RerollModifierResultNotificationState> {
    State::Item TargetItem;
    std::uint16_t SelectedModifierIndex = 0;

    void ApplyTo(RerollModifierResultNotificationState& state) const {
        state.TargetItem = TargetItem;
        state.SelectedModifierIndex = SelectedModifierIndex;
    }
};

} // namespace Orvane::Model

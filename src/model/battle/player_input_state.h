/*
 * Keeps the battle input as three independent fields, each written by its own event, which leaves
 * the other two as they are.
 */
#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"

namespace Orvane::Model {

// What the screens of a battle report of the player's fingers.
struct BattlePlayerInputState final : IMutableState {
    bool IsInputBlocked = false;
    bool IsAttackPressed = false;
    // Keeps the last reported id until another ItemUsedEvent replaces it.
    Core::ItemId ItemUsed;
};

struct AttackPressChangedEvent : EventSource<BattlePlayerInputState> {
    bool IsPressed = false;

    void ApplyTo(BattlePlayerInputState& state) const { state.IsAttackPressed = IsPressed; }
};

struct ItemUsedEvent : EventSource<BattlePlayerInputState> {
    Core::ItemId Id;

    void ApplyTo(BattlePlayerInputState& state) const { state.ItemUsed = Id; }
};

struct PlayerInputBlockedEvent : EventSource<BattlePlayerInputState> {
    bool IsBlocked = false;

    // Does not clear IsAttackPressed, which can stay true while input is blocked.
    void ApplyTo(BattlePlayerInputState& state) const { state.IsInputBlocked = IsBlocked; }
};

} // namespace Orvane::Model

/*
 * Keeps whether the player's backpack is hidden, as a stored state that one event overwrites with
 * an absolute value, so applying the event twice changes nothing more.
 */
#pragma once

#include "core/store/event_source.h"

namespace Orvane::State {

struct PlayerPresentationState final : IStoredState {
    bool IsBackpackHidden = false;

    ORVANE_FIELDS(IsBackpackHidden)
};

struct PlayerPresentationBackpackHideStateChangedEvent : StoredEventSource<PlayerPresentationState> {
    bool IsHidden = false;

    ORVANE_FIELDS(IsHidden)

    void ApplyTo(PlayerPresentationState& state) const { state.IsBackpackHidden = IsHidden; }
};

} // namespace Orvane::State

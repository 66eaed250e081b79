#pragma once

#include "core/store/event_source.h"

namespace Orvane::Model {

// Whether the player is busy: from the request of an action to the end of its cast.
struct PlayerActionState final : IMutableState {
    bool IsActionActive = false;
};

struct PlayerActionActivityChangedEvent : EventSource<PlayerActionState> {
    bool IsActive = false;

    void ApplyTo(PlayerActionState& state) const { state.IsActionActive = IsActive; }
};

} // namespace Orvane::Model

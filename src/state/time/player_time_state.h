#pragma once

#include "core/store/event_source.h"

namespace Orvane::State {

// How far this player's clock runs ahead of the backend's.
struct PlayerTimeState final : IStoredState {
    int SecondsOffset = 0;

    ORVANE_FIELDS(SecondsOffset)
};

struct PlayerTimerOffsetChangedEvent : StoredEventSource<PlayerTimeState> {
    int Delta = 0;

    ORVANE_FIELDS(Delta)

    void ApplyTo(PlayerTimeState& state) const { state.SecondsOffset += Delta; }
};

struct PlayerTimeOffsetResetEvent : StoredEventSource<PlayerTimeState> {
    void ApplyTo(PlayerTimeState& state) const { state.SecondsOffset = 0; }
};

} // namespace Orvane::State

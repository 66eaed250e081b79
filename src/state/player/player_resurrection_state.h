/*
 * Keeps the player's count of resurrection tokens, one at the start, to which the event adds a
 * signed difference: -1 takes the initial 1 to 0.
 */
#pragma once

#include "core/store/event_source.h"

namespace Orvane::State {

struct PlayerResurrectionState final : IStoredState {
    int Tokens = 1;

    ORVANE_FIELDS(Tokens)
};

struct PlayerResurrectionTokensCountChangedEvent : StoredEventSource<PlayerResurrectionState> {
    int Delta = 0;

    ORVANE_FIELDS(Delta)

    void ApplyTo(PlayerResurrectionState& state) const { state.Tokens += Delta; }
};

} // namespace Orvane::State

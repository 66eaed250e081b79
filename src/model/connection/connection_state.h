/*
 * Each event overwrites the whole state, so nothing of an earlier reading survives.
 */
#pragma once

#include "core/store/event_source.h"

namespace Orvane::Model {

// What the connection indicator shows of a network battle.
struct ConnectionState final : IMutableState {
    bool IsHighRttInMs = false;
    bool HasServerResponse = false;
    std::uint64_t RttInMs = 0;
};

struct ConnectionInfoChangedEvent : EventSource<ConnectionState> {
    std::uint64_t RttInMs = 0;
    bool HasServerResponse = false;
    bool HasProblem = false;

    void ApplyTo(ConnectionState& state) const {
        state.RttInMs = RttInMs;
        state.HasServerResponse = HasServerResponse;
        // The sender decides this: no threshold is applied to RttInMs here, so the two can vary
        // independently.
        state.IsHighRttInMs = HasProblem;
    }
};

} // namespace Orvane::Model

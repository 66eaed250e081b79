#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"

namespace Orvane::Model {

// The location the client is in now, and how many players share it.
struct RuntimeLocationState final : IMutableState {
    Core::LocationId Location;
    int PlayerCount = 0;
};

struct RuntimeLocationChangedEvent : EventSource<RuntimeLocationState> {
    Core::LocationId Location;
    int PlayerCount = 0;

    void ApplyTo(RuntimeLocationState& state) const {
        state.Location = Location;
        state.PlayerCount = PlayerCount;
    }
};

// The minimap's player counter keeps the count of a farm location.
struct RuntimeLocationPlayerCountChangedEvent : EventSource<RuntimeLocationState> {
    int PlayerCount = 0;

    void ApplyTo(RuntimeLocationState& state) const { state.PlayerCount = PlayerCount; }
};

} // namespace Orvane::Model

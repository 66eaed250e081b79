#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"

namespace Orvane::Model {

// Where the player leaves the location for, and whether the exit interaction must be played out first. Fresh in each
// location.
struct LocationExitIntentState final : IMutableState {
    bool ShouldWaitForInteractionFinish = false;
    Core::LocationId DestinationLocationId; // 0 is the global map
};

struct LocationExitIntentPreparedEvent : EventSource<LocationExitIntentState> {
    bool ShouldWaitForInteractionFinish = false;

    void ApplyTo(LocationExitIntentState& state) const {
        state.ShouldWaitForInteractionFinish = ShouldWaitForInteractionFinish;
    }
};

struct LocationExitIntentDestinationSelectedEvent : EventSource<LocationExitIntentState> {
    Core::LocationId DestinationLocationId;

    static LocationExitIntentDestinationSelectedEvent ToGlobalMap() { return {}; }
    static LocationExitIntentDestinationSelectedEvent ToLocation(Core::LocationId locationId) {
        LocationExitIntentDestinationSelectedEvent event;
        event.DestinationLocationId = locationId;
        return event;
    }

    void ApplyTo(LocationExitIntentState& state) const { state.DestinationLocationId = DestinationLocationId; }
};

} // namespace Orvane::Model

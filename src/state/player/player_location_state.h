#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/time/date_time.h"

namespace Orvane::State {

// Where the player is.
struct PlayerLocationState final : IObservableStoredState {
    Core::LocationId CurrentLocationId; // or the one last entered
    bool IsGlobalMapActive = false;
    DateTime LocationChangeTime; // when the player last entered or left the global map

    ORVANE_FIELDS(CurrentLocationId, IsGlobalMapActive, LocationChangeTime)
};

struct GlobalMapIsActiveStateChangedEvent : StoredEventSource<PlayerLocationState> {
    bool IsActive = false;
    DateTime ChangeTime;

    ORVANE_FIELDS(IsActive, ChangeTime)

    void ApplyTo(PlayerLocationState& state) const {
        state.IsGlobalMapActive = IsActive;
        state.LocationChangeTime = ChangeTime;
    }
};

struct PlayerCurrentLocationChangedEvent : StoredEventSource<PlayerLocationState> {
    Core::LocationId LocationId;

    ORVANE_FIELDS(LocationId)

    void ApplyTo(PlayerLocationState& state) const { state.CurrentLocationId = LocationId; }
};

} // namespace Orvane::State

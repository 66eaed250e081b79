#pragma once

#include "core/time/time_provider_interface.h"
#include "state/player/player_location_state.h"

namespace Orvane::Model {

inline Core::LocationId GetCurrentLocation(const Snapshot<State::PlayerLocationState>& snapshot) {
    return snapshot->CurrentLocationId;
}

namespace PlayerLocationStateUtils {

// The moment by which timed modifiers are chosen: inside a location it stands still.
inline DateTime GetModifierReferenceTime(const State::PlayerLocationState& state, const Core::ITimeProvider& time) {
    return state.IsGlobalMapActive ? time.Current() : state.LocationChangeTime;
}

} // namespace PlayerLocationStateUtils

} // namespace Orvane::Model

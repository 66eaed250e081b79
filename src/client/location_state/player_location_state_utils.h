#pragma once

#include "core/time/time_provider_interface.h"
#include "state/player/player_location_state.h"

namespace Orvane::Client::LocationState::PlayerLocationStateUtils {

// The time from which location-modifier timers count: now on the global map, else when the location was entered.
inline DateTime GetModifierReferenceTime(const State::PlayerLocationState& state, const Core::ITimeProvider& time) {
    return state.IsGlobalMapActive ? time.Current() : state.LocationChangeTime;
}

} // namespace Orvane::Client::LocationState::PlayerLocationStateUtils

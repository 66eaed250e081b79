#pragma once

#include "state/player/player_location_state.h"

namespace Orvane::Model {

inline Core::LocationId GetCurrentLocation(const Snapshot<State::PlayerLocationState>& snapshot) {
    return snapshot->CurrentLocationId;
}

} // namespace Orvane::Model

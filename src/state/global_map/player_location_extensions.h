#pragma once

#include "configuration/core/location_constant.h"
#include "state/player/player_location_state.h"

// Whether the player is in, or a location is, the first battle: the tutorial location.
namespace Orvane::State::PlayerLocationExtensions {

inline bool IsTutorialLocation(Core::LocationId location) {
    return location == Configuration::LocationConstant::TutorialCatacombId;
}

inline bool IsCurrentLocationTutorial(const PlayerLocationState& state) {
    return IsTutorialLocation(state.CurrentLocationId);
}

} // namespace Orvane::State::PlayerLocationExtensions

#pragma once

#include "core/store/store.h"
#include "model/screens/screen_state.h"
#include "state/player/player_location_state.h"

namespace Orvane::Client::ClassChangeUtils {

// The class change is a screen of a location: it opens only while the player has one.
inline bool TryOpenClassChangeScreen(IStore& store, const State::PlayerLocationState& playerLocationState) {
    if (playerLocationState.CurrentLocationId == Core::LocationId()) {
        return false;
    }
    store.Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::ClassChange});
    return true;
}

} // namespace Orvane::Client::ClassChangeUtils

#pragma once

#include "core/container/object_component.h"
#include "core/ids/ids.h"
#include "core/store/store.h"
#include "state/player/player_location_state.h"

namespace Orvane::Client::ClassChangeUtils {

// The class change is a screen of a location: it opens only while the player has one.
bool TryOpenClassChangeScreen(IStore& store, const State::PlayerLocationState& playerLocationState);

// Starts the timed change in the world to this class, unless a change is under way already.
bool TrySendChangeClassRequest(ObjectComponent& sender, Core::ClassId classId);

} // namespace Orvane::Client::ClassChangeUtils

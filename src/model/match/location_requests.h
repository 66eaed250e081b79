#pragma once

#include <vector>

#include "core/container/data.h"
#include "core/ids/ids.h"

namespace Orvane::Model {

// Sent into the static group: the matchmaking starts for that location, as if the player had chosen it.
struct LocationMatchMakingRequest : Event {
    Core::LocationId LocationId;
};

// Sent into the static group: a fast party search that accepts any of these locations, in the sender's order.
struct LocationsMatchMakingRequest : Event {
    std::vector<Core::LocationId> LocationIds;
};

// Sent into the static group: the player gives up the running search.
struct LocationMatchMakingCancellationRequest : Event {};

// Sent into the static group when the player asks to leave the location, as by tapping the minimap.
struct ExitFromLocationStartedEvent : Event {};
// Sent into the static group when the exit is over and its destination is to be loaded.
struct ExitFromLocationFinishedEvent : SingletonEvent<ExitFromLocationFinishedEvent> {};

} // namespace Orvane::Model

#pragma once

#include "core/container/data.h"
#include "core/ids/ids.h"

namespace Orvane::Model {

// Sent into the static group: the matchmaking starts for that location, as if the player had chosen it.
struct LocationMatchMakingRequest : Event {
    Core::LocationId LocationId;
};

} // namespace Orvane::Model

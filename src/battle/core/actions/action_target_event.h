#pragma once

#include "platform/base/math/vector.h"
#include "platform/relay/records/network_object_id.h"

namespace Orvane::Battle {

// An ActionTarget on the wire.
struct ActionTargetEvent {
    // Empty when there is no target, or when the other members do not know it.
    Relay::NetworkObjectId TargetId;
    bool UseDirection = false;
    Vector3 Direction;
    Vector3 TargetPosition;
};

} // namespace Orvane::Battle

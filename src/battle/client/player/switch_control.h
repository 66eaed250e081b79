#pragma once

#include "platform/ecs/component.h"

namespace Orvane::Battle {

// For debugging tools: an entity with both of these moves the local control to another unit of this client.
struct SwitchControlRequest {
    // 1 for a unit with a lower index than the last one, -1 for one with a higher.
    int Delta = 0;
};

struct LastControlEntity {
    Ecs::Entity Value;
};

} // namespace Orvane::Battle

#pragma once

#include "platform/base/math/vector.h"

namespace Orvane::Battle {

struct RespawnParameters {
    // Seconds from death to respawn; with 0 or less the unit does not come back by time.
    float Cooldown = 0;
    // The spawn point, and how far from it a respawn may land.
    Vector3 Position;
    float Radius = 0;
};

} // namespace Orvane::Battle

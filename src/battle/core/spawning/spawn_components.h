#pragma once

#include <cstdint>

#include "platform/base/math/vector.h"
#include "platform/ecs/component.h"

namespace Orvane::Battle {

// On a unit that comes back by time. Enabled while it is waiting to.
struct RespawnCooldown {
    static constexpr auto Traits = Ecs::Enableable;
    // On the world's clock.
    double RespawnTime = 0;
};

// On the request for the local player, who is placed in one of the spawn zones.
struct SpawnAtRandomSpawner {};

// With Player and a transform: a rectangle in which players appear. It is not turned with the transform.
struct SpawnZone {
    // x is its extent along the world's x, and y that along the world's z.
    Vector3 Size;
};

// On a unit whose death counts for the progress of the location.
struct LocationProgressTarget {};

} // namespace Orvane::Battle

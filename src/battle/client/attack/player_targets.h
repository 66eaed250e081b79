#pragma once

#include "platform/ecs/component.h"

namespace Orvane::Battle {

// The units that the local player could attack, nearest first.
struct PlayerPerceptedTarget {
    static constexpr auto Traits = Ecs::BufferOf(8);

    Ecs::Entity Entity;
    float DistanceSq = 0;
};

// Those of them that are in sight, in the same order.
struct PlayerVisibleTarget {
    static constexpr auto Traits = Ecs::BufferOf(8);

    Ecs::Entity Entity;
    float DistanceSq = 0;
};

} // namespace Orvane::Battle

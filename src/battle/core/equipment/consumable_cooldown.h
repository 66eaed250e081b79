#pragma once

#include "platform/ecs/component.h"

namespace Orvane::Battle {

// While it is enabled the player can use no consumable. The times are the world's, in seconds.
struct ConsumableCooldown {
    static constexpr auto Traits = Ecs::Enableable;

    double Start = 0;
    double End = 0;
};

} // namespace Orvane::Battle

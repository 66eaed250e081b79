#pragma once

#include "platform/ecs/component.h"

namespace Orvane::Battle {

// The unit's AI runs while this is enabled. Only the units and allies that this member simulates have it.
struct AIEnable {
    static constexpr auto Traits = Ecs::Enableable;
};

} // namespace Orvane::Battle

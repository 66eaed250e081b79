#pragma once

#include "platform/ecs/component.h"

namespace Orvane::Battle {

// Enabled to have the emitter start its chain in the next simulation update.
struct EmitEffectTag {
    static constexpr auto Traits = Ecs::Enableable;
};

} // namespace Orvane::Battle

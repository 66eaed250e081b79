#pragma once

#include "platform/ecs/component.h"

namespace Orvane::Battle {

// Enabled to have all effects taken off the unit.
struct DispelAllEffectRequest {
    static constexpr auto Traits = Ecs::Enableable;
};

} // namespace Orvane::Battle

#pragma once

#include "platform/base/math/vector.h"
#include "platform/ecs/component.h"

namespace Orvane::Battle {

// On every unit; enabled while a warp is pending.
struct WarpActionData {
    static constexpr auto Traits = Ecs::Enableable;
    Ecs::Entity EffectEntity;
    Vector3 Position;
    // Where the unit faces afterwards.
    Vector3 Direction;
};

} // namespace Orvane::Battle

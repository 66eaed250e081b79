#pragma once

#include "platform/base/math/bounds.h"
#include "platform/ecs/component.h"

namespace Orvane::Battle {

// An entity for each zone through which the location is left.
struct LocationExitCollider {
    Orvane::Bounds Bounds;
};

// On the local player: enabled while standing in one.
struct IsInLocationExitZoneTag {
    static constexpr auto Traits = Ecs::Enableable;
};

} // namespace Orvane::Battle

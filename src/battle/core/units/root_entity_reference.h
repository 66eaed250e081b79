#pragma once

#include "platform/ecs/entity.h"

namespace Orvane::Battle {

// On a unit: the entity that stands for it in the scene, or the root of its trap.
struct RootEntityReference {
    Ecs::Entity Value;
};

} // namespace Orvane::Battle

#pragma once

#include "platform/ecs/component.h"

namespace Orvane::Battle {

// Enabled once the chain that the unit starts its life with has been created.
struct OnSpawnEffectCreatedTag {
    static constexpr auto Traits = Ecs::Enableable;
};

} // namespace Orvane::Battle

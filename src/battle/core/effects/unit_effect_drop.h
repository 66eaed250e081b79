#pragma once

#include "core/ids/ids.h"
#include "platform/ecs/component.h"

namespace Orvane::Battle {

// Chains that the unit may drop when its health falls to a threshold.
struct UnitEffectDropParameters {
    static constexpr auto Traits = Ecs::BufferOf(8);
    float HealthThreshold = 0;
    float Chance = 0;
    int Count = 0;
    Core::EffectChainId ChainId;
};

// Enabled once the drops of the unit's current life have been armed.
struct UnitEffectDropInitedTag {
    static constexpr auto Traits = Ecs::Enableable;
};

} // namespace Orvane::Battle

#pragma once

#include <optional>

#include "battle/core/effects/chains/chain_components.h"
#include "battle/core/effects/effect_source.h"
#include "platform/base/random/xorshift_random.h"
#include "platform/ecs/component_type.h"

namespace Orvane::Ecs {
class CommandBuffer;
}

namespace Orvane::Rules {
struct EffectConfigEntry;
}

namespace Orvane::Battle {

// All that an effect is created with, besides its configuration.
struct EffectStart {
    EffectSource Source;
    // Null for an effect on a position.
    Ecs::Entity Target;
    Vector3 TargetPosition;
    Vector3 Direction;
    Ecs::Entity ParentChain;
    EffectInChainIndex Index;
    Vector3 ChainPosition;
    XorshiftRandom Random;
    Core::DamageTypeId DamageType;
    bool IsCrit = false;
    float DurationMultiplier = 1;
    // On the world's clock.
    double CurrentTime = 0;
    // Seconds since the effect was due.
    float InitialAge = 0;
};

namespace EffectUtils {

// What every effect carries.
const Ecs::Archetype& CreateEffectArchetype();

// The tag of the effect's type. Logs an error for a type that has none.
std::optional<Ecs::ComponentType> TryGetEffectType(const Rules::EffectConfigEntry& config);

// A longer effect keeps its period and gains ticks; one that is created late loses the ticks it has missed.
EffectLifeTime CalculateLifeTime(const Rules::EffectConfigEntry& config, float durationMultiplier, double currentTime,
                                 float age);

// The deferred entity; nothing for an effect that would have neither time nor ticks left.
std::optional<Ecs::Entity> TryCreateEffectEntity(Ecs::CommandBuffer& commands, Core::EffectId id,
                                                 const Rules::EffectConfigEntry& config, const EffectStart& start);

} // namespace EffectUtils

} // namespace Orvane::Battle

#pragma once

#include "battle/core/effects/effect_source.h"
#include "platform/base/random/xorshift_random.h"
#include "platform/ecs/command_buffer.h"
#include "platform/ecs/declarations.h"
#include "rules/declarations.h"

namespace Orvane::Rules {
struct EffectChainChanceConfig;
} // namespace Orvane::Rules

namespace Orvane::Battle {

struct IndividualRandomData;

// All that a chain is started with, besides its configuration.
struct EffectChainStart {
    EffectSource Source;
    // The chain goes on from this state; the generator that it was copied from does not move.
    XorshiftRandom Random;
    Core::DamageTypeId DamageType;
    Ecs::Entity Target;
    Vector3 SourcePosition;
    Vector3 TargetPosition;
    // Zero faces from the source position to the target position.
    Vector3 Direction;
    bool IsCrit = false;
};

namespace EffectUtils {

// What every chain carries.
const Ecs::Archetype& EffectChainComponents();
// The same and Self, for the chains that this member's own simulation starts.
const Ecs::Archetype& OwnEffectChainComponents();

// Rolls the chance; one of 1 or more takes no draw.
bool ShouldCreateEffect(const Rules::EffectChainChanceConfig& config, IndividualRandomData& random);

// Returns the deferred entity.
Ecs::Entity CreateEffectChain(Ecs::CommandBuffer& commands, const Ecs::Archetype& archetype, Core::EffectChainId id,
                              const Rules::EffectChainEntry& entry, const EffectChainStart& start);

// Starts a chain of this member at the end of the simulation. Throws KeyNotFoundException for an unknown id.
Ecs::Entity StartOwnChain(const Ecs::System& system, Core::EffectChainId id, const EffectChainStart& start);

} // namespace EffectUtils

} // namespace Orvane::Battle

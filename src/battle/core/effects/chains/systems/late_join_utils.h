#pragma once

#include "battle/core/world/battle_systems.h"
#include "rules/battle/effect_chain_registry.h"

// How a chain that was received as a relay object catches up with the one that its sender plays.
namespace Orvane::Battle::EffectChainLateJoinUtils {

// Does nothing unless the age, in seconds, is above 0.
void ApplyLateJoinLogic(CommandBuffer& commands, Entity chain, const Rules::EffectChainEntry& entry, float age);
void FastForwardLifetime(CommandBuffer& commands, Entity chain, const Rules::EffectChainEntry& entry, float age);
// For a chain that was created before its units were known.
void UpdateBindingTarget(CommandBuffer& commands, Entity chain, const Rules::EffectChainEntry& entry, Entity source,
                         Entity target);

} // namespace Orvane::Battle::EffectChainLateJoinUtils

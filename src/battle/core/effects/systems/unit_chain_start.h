#pragma once

#include "battle/core/effects/chains/chain_creation.h"
#include "battle/core/world/battle_systems.h"

namespace Orvane::Battle {

// How a unit starts a chain on itself where it stands, with neither a skill nor a hit.
EffectChainStart ChainStartOf(const EntityManager& entities, Entity unit);

} // namespace Orvane::Battle

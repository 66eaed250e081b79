#pragma once

#include "battle/core/world/battle_systems.h"

namespace Orvane::Battle {

// The groups, systems and codecs of chains. RegisterEffectTypes calls it: neither is of use without the other.
void RegisterEffectChains(SystemRegistry& systems);

// One for each file of this folder.
void AddChainInitializationSystems(SystemRegistry& systems);
void AddChainBindingSystems(SystemRegistry& systems);
void AddChainStageSystems(SystemRegistry& systems);
void AddChainTargetingSystem(SystemRegistry& systems);
void AddChainEffectCreationSystems(SystemRegistry& systems);
void AddChainReplicationSystems(SystemRegistry& systems);

} // namespace Orvane::Battle

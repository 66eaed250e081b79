#pragma once

#include "battle/core/world/battle_systems.h"

// One function for each file of systems.
namespace Orvane::Battle {

void AddChainInitializationSystems(SystemRegistry& systems);
void AddChainBindingSystems(SystemRegistry& systems);
void AddChainStageSystems(SystemRegistry& systems);
void AddChainTargetingSystem(SystemRegistry& systems);
void AddChainEffectCreationSystems(SystemRegistry& systems);
void AddChainReplicationSystems(SystemRegistry& systems);

} // namespace Orvane::Battle

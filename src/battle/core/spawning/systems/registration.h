#pragma once

#include "battle/core/world/battle_systems.h"

// One function for each file of systems.
namespace Orvane::Battle {

void AddSpawnerSystems(SystemRegistry& systems);
void AddRespawnSystems(SystemRegistry& systems);
void AddSpawnInitializationSystems(SystemRegistry& systems);
void AddUnitSpawnReplicationSystems(SystemRegistry& systems);
void AddPlayerSpawnReplicationSystems(SystemRegistry& systems);
void AddKillsToSpawnSystems(SystemRegistry& systems);

} // namespace Orvane::Battle

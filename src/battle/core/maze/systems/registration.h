#pragma once

#include "battle/core/world/battle_systems.h"

// One function for each file of systems.
namespace Orvane::Battle {

void AddMazeStageSystems(SystemRegistry& systems);
void AddMazeTimerSystems(SystemRegistry& systems);
void AddMazeAbilitySystems(SystemRegistry& systems);
void AddMazeReplicationSystems(SystemRegistry& systems);

} // namespace Orvane::Battle

#pragma once

#include "battle/core/world/battle_systems.h"

// One function for each file of systems.
namespace Orvane::Battle {

void AddArenaProgressSystems(SystemRegistry& systems);
void AddArenaWaveSystems(SystemRegistry& systems);
void AddArenaReplicationSystems(SystemRegistry& systems);

} // namespace Orvane::Battle

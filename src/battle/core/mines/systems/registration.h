#pragma once

#include "battle/core/world/battle_systems.h"

// One function for each file of systems.
namespace Orvane::Battle {

void AddMineSystems(SystemRegistry& systems);
void AddMineReplicationSystems(SystemRegistry& systems);

} // namespace Orvane::Battle

#pragma once

#include "battle/core/world/battle_systems.h"

// One function for each file of systems.
namespace Orvane::Battle {

void AddTrapSpawnSystems(SystemRegistry& systems);
void AddTrapActivationSystems(SystemRegistry& systems);
void AddTrapReplicationSystems(SystemRegistry& systems);

} // namespace Orvane::Battle

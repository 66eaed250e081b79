#pragma once

#include "battle/core/world/battle_systems.h"

// One function for each file of systems.
namespace Orvane::Battle {

void AddActionPipelineSystems(SystemRegistry& systems);
void AddActionInterruptSystems(SystemRegistry& systems);
void AddActionReplicationSystems(SystemRegistry& systems);

} // namespace Orvane::Battle

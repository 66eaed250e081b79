#pragma once

#include "battle/core/world/battle_systems.h"

// One function for each file of systems.
namespace Orvane::Battle {

void AddNavigationAgentSystems(SystemRegistry& systems);
void AddWalkingSystems(SystemRegistry& systems);
void AddRotationSystems(SystemRegistry& systems);
void AddMovementReplicationSystems(SystemRegistry& systems);

} // namespace Orvane::Battle

#pragma once

#include "battle/core/world/battle_systems.h"

// One function for each file of systems.
namespace Orvane::Battle {

void AddInteractionCastSystems(SystemRegistry& systems);
void AddInteractionReplicationSystems(SystemRegistry& systems);

} // namespace Orvane::Battle

/*
 * Declares the functions that add the progress, replication and final container systems to a
 * registry.
 */
#pragma once

#include "battle/core/world/battle_systems.h"

namespace Orvane::Battle {

void AddProgressSystems(SystemRegistry& systems);
void AddProgressReplicationSystems(SystemRegistry& systems);
void AddFinalContainerSystems(SystemRegistry& systems);

} // namespace Orvane::Battle

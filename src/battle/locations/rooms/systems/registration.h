/*
 * Declares the functions that add the room systems and their replication.
 */
#pragma once

#include "battle/core/world/battle_systems.h"

namespace Orvane::Battle {

void AddRoomSystems(SystemRegistry& systems);
void AddRoomReplicationSystems(SystemRegistry& systems);

} // namespace Orvane::Battle

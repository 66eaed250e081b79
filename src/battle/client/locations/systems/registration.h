#pragma once

#include "battle/core/world/battle_systems.h"
#include "platform/base/types/registry.h"

namespace Orvane::Battle {

// One function for each file, with its scene components and its systems.

void AddRoomGates(Module& module, SystemRegistry& systems);
void AddLocationPartDoors(Module& module, SystemRegistry& systems);
void AddLocationExit(SystemRegistry& systems);
void AddClientProgress(Module& module, SystemRegistry& systems);
void AddHubSpawns(Module& module);
void AddActivityPoints(Module& module);

} // namespace Orvane::Battle

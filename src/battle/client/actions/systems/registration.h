#pragma once

#include "battle/core/world/battle_systems.h"

// One function for each file of systems.
namespace Orvane::Battle {

void AddActionSelectionSystems(SystemRegistry& systems);
void AddActionStateSystems(SystemRegistry& systems);

} // namespace Orvane::Battle

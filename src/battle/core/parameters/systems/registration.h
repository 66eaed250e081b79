#pragma once

#include "battle/core/world/battle_systems.h"

// One function for each file of systems.
namespace Orvane::Battle {

void AddBaseValueSystems(SystemRegistry& systems);
void AddRecalculationSystems(SystemRegistry& systems);
void AddInitUnitParametersSystem(SystemRegistry& systems);
void AddInitPlayerSystems(SystemRegistry& systems);

} // namespace Orvane::Battle

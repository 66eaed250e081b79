#pragma once

#include "battle/core/world/battle_systems.h"

// One function for each file of systems.
namespace Orvane::Battle {

void AddPlayerTargetingSystems(SystemRegistry& systems);
void AddPlayerAttackSystems(SystemRegistry& systems);
void AddAttackSeriesAdvanceSystems(SystemRegistry& systems);

} // namespace Orvane::Battle

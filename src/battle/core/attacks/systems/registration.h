#pragma once

#include "battle/core/world/battle_systems.h"

// One function for each file of systems.
namespace Orvane::Battle {

void AddAttackCastSystems(SystemRegistry& systems);
void AddAttackCooldownSystems(SystemRegistry& systems);

} // namespace Orvane::Battle

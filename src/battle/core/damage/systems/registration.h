#pragma once

#include "battle/core/world/battle_systems.h"

// One function for each file of systems.
namespace Orvane::Battle {

void AddDamageModifierSystems(SystemRegistry& systems);
void AddOnHitSystems(SystemRegistry& systems);
void AddDamageReplicationSystems(SystemRegistry& systems);
void AddEnergyShieldSystems(SystemRegistry& systems);

} // namespace Orvane::Battle

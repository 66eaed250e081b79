/*
 * Declares the functions that register the unit, player and location lookup systems.
 */
#pragma once

#include "battle/core/world/battle_systems.h"

namespace Orvane::Battle {

void AddUnitLookupSystems(SystemRegistry& systems);
void AddPlayerLookupSystems(SystemRegistry& systems);
void AddLocationLookupSystems(SystemRegistry& systems);

} // namespace Orvane::Battle

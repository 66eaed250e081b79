#pragma once

#include "battle/core/world/battle_systems.h"

// One function for each file of systems.
namespace Orvane::Battle {

void AddBattleMusicSystems(SystemRegistry& systems);
void AddBattleSoundSystems(SystemRegistry& systems);

} // namespace Orvane::Battle

#pragma once

#include "battle/core/world/battle_systems.h"

// One function for each file of systems.
namespace Orvane::Battle {

void AddSkillCastSystems(SystemRegistry& systems);
void AddSkillBlockSystems(SystemRegistry& systems);

} // namespace Orvane::Battle

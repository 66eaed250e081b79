#pragma once

#include "battle/core/world/battle_systems.h"

namespace Orvane {
class Module;
}

// One function for each file, with its scene components, its systems or both.
namespace Orvane::Battle {

void AddUnitClientControllers(Module& module);
void AddUnitLogicSystems(SystemRegistry& systems);
void AddUnitPackSystems(SystemRegistry& systems);
void AddSwitchControlSystem(SystemRegistry& systems);
void AddBattlePartySystems(SystemRegistry& systems);

} // namespace Orvane::Battle

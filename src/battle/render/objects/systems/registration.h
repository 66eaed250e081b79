#pragma once

#include "battle/core/world/battle_systems.h"

namespace Orvane {
class Module;
}

// One function for each file, with its scene components, its systems or both.
namespace Orvane::Battle {

void AddTrapSystems(Module& module, SystemRegistry& systems);
void AddMineSystems(Module& module, SystemRegistry& systems);
void AddMineStateSystems(Module& module, SystemRegistry& systems);
void AddTerminalSystems(Module& module, SystemRegistry& systems);
void AddTargetMarkerSystems(Module& module, SystemRegistry& systems);
void AddCullingSystems(SystemRegistry& systems);
void AddLifeCycleSystems(Module& module, SystemRegistry& systems);
void AddFinalContainerVisualSystems(SystemRegistry& systems);

} // namespace Orvane::Battle

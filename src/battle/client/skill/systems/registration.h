#pragma once

#include "battle/core/world/battle_systems.h"

namespace Orvane {
class Module;
}

// One function for each file, with its scene components, its systems or both.
namespace Orvane::Battle {

void AddPlayerSkillsAuthoring(Module& module);
void AddSkillInputSystem(SystemRegistry& systems);
void AddSkillRequestSystem(SystemRegistry& systems);

} // namespace Orvane::Battle

#pragma once

#include "battle/core/world/battle_systems.h"

namespace Orvane {
class Module;
}

// One function for each file, with its scene components, its systems or both.
namespace Orvane::Battle {

void AddPlayerAuthorings(Module& module);
void AddPlayerSpawnControllers(Module& module);

} // namespace Orvane::Battle

#pragma once

#include "battle/core/world/battle_systems.h"

namespace Orvane {
class Module;
}

// One function for each file, with its scene components, its systems or both.
namespace Orvane::Battle {

struct InterruptAnimation;

void AddActionProxySystems(SystemRegistry& systems);
void AddLifeProxySystems(SystemRegistry& systems);
void AddStoreProxies(Module& module, SystemRegistry& systems);

// The weapons that the unit holds when its action is broken off.
InterruptAnimation InterruptAnimationOf(const EntityManager& entities, Entity unit);

} // namespace Orvane::Battle

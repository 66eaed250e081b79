#pragma once

#include "platform/ecs/entity.h"

namespace Orvane::Battle {

// A singleton: what units are instantiated from. Those with `Self` are for what this client simulates; a player gets
// it after being instantiated. In a network battle all the units have an empty Replica.
struct UnitBlueprints {
    Ecs::Entity Player;
    Ecs::Entity Trap;
    Ecs::Entity Unit;
    Ecs::Entity Ally;
    Ecs::Entity SelfTrap;
    Ecs::Entity SelfUnit;
    Ecs::Entity SelfAlly;
    Ecs::Entity EffectEmitter;
    Ecs::Entity SelfEffectEmitter;
};

} // namespace Orvane::Battle

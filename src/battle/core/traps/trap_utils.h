#pragma once

#include "core/ids/ids.h"
#include "platform/base/math/vector.h"
#include "platform/ecs/command_buffer.h"

namespace Orvane::Battle::TrapUtils {

struct SpawnParameters {
    Core::TrapId TrapId;
    Vector3 Position;
    Quaternion Rotation;
};

// What a room needs to hold traps.
const Ecs::Archetype& SpawnerComponents();

const Ecs::Archetype& RootComponents();
const Ecs::Archetype& SelfRootComponents();

// Records the unit and its spawn request, and returns the unit.
Ecs::Entity SpawnTrap(Ecs::CommandBuffer& commands, Ecs::Entity blueprint, const Ecs::Archetype& requestArchetype,
                      Core::TrapId trapId);

Ecs::Entity SpawnTrapRoot(Ecs::CommandBuffer& commands, Ecs::Entity unit, const Ecs::Archetype& rootArchetype);

// Every member seeds the generators alike, from the id.
void SetTrapParameters(Ecs::CommandBuffer& commands, const SpawnParameters& parameters, float health, Ecs::Entity unit,
                       Ecs::Entity root);

} // namespace Orvane::Battle::TrapUtils

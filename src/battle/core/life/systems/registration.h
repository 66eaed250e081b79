#pragma once

#include "battle/core/world/battle_systems.h"

// One function for each file of systems.
namespace Orvane::Battle {

void AddHealthSystems(SystemRegistry& systems);
void AddLifeCycleSystems(SystemRegistry& systems);
void AddKnockdownSystems(SystemRegistry& systems);
void AddResurrectionSystems(SystemRegistry& systems);
void AddLifeReplicationSystems(SystemRegistry& systems);
void AddDestructionSystems(SystemRegistry& systems);

// Not part of a battle, where the segments of a health bar stay as they were at spawn; for a world that wants them.
void AddHealthStageUpdateSystem(SystemRegistry& systems);

} // namespace Orvane::Battle

#pragma once

#include <span>

#include "battle/core/arenas/arena_components.h"
#include "platform/base/collections/ordered_set.h"
#include "platform/base/random/xorshift_random.h"
#include "platform/ecs/command_buffer.h"
#include "rules/battle/arena_config.h"

namespace Orvane::Battle::ArenaUtils {

// Nothing in an arena gives up a chase.
inline constexpr float AIExtendedChaseDistance = 100;

// Of an arena that is computed here.
const Ecs::Archetype& ArenaComponents();

// Draws the variant of a wave from those that its records allow and that have not been used. When none is left, any
// variant will do.
int GetNextWaveIndex(std::span<const Rules::ArenaWaveConfig> waves, const OrderedSet<int>& spawnedWaves,
                     std::uint32_t waveNumber, int totalWavesCount, XorshiftRandom& random);

void CreateArenaUnitSpawnRequest(Ecs::CommandBuffer& commands, const ArenaSpawnUnitRequest& request);
void CreateArenaCompletedEvent(Ecs::CommandBuffer& commands, int arenaIndex);

// A unit that was there from the start waits to be provoked; any other attacks at once.
void AddArenaComponentsToUnit(Ecs::CommandBuffer& commands, Ecs::Entity unit, bool isInstantSpawn);

// Both replace the whole masks of the target, control and damage blockers.
void StartArenaDelayedUnitSpawn(Ecs::CommandBuffer& commands, Ecs::Entity unit, double endDelayTime);
void FinishArenaDelayedUnitSpawn(Ecs::CommandBuffer& commands, Ecs::Entity unit);

} // namespace Orvane::Battle::ArenaUtils

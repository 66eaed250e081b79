/*
 * Gives the arena systems their shared steps: drawing a wave's variant, creating request and event
 * entities, and preparing units. Apart from the draw and the archetype, the functions only record
 * into the caller's command buffer, so nothing changes until it is played back.
 */
#include "battle/core/arenas/arena_utils.h"

#include <vector>

#include "battle/core/ai/ai_enable.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/blocker_utils.h"
#include "platform/base/collections/list.h"

namespace Orvane::Battle::ArenaUtils {
namespace {

// The enabled bit has to follow the mask, because queries such as the one for players in
// ArenaAggroUnitsOnPlayer test Disabled<TargetBlocker> and never look at the mask.
void OverwriteBlockers(Ecs::CommandBuffer& commands, Ecs::Entity unit, BlockerUtils::Bits sources) {
    for (const BlockerUtils::Key blocker : BlockerUtils::KeysOf<TargetBlocker, ControlBlocker, DamageBlocker>) {
        commands.Set(unit, blocker, IBlocker{sources.Mask});
        commands.SetEnabled(unit, blocker, sources.Mask != 0);
    }
}

} // namespace

const Ecs::Archetype& ArenaComponents() {
    static const Ecs::Archetype components =
        Ecs::ArchetypeOf<ArenaState, ArenaInfo, Rules::ArenaWaveConfig, Rules::ArenaUnitSpawnerConfig,
                         ArenaWaveSpawnDelay, Self>();
    return components;
}

// With 4 variants, of which 1 is used, Include records for {1, 2} leave only 2, while records of
// another type for {1, 2} leave 0 and 3.
int GetNextWaveIndex(std::span<const Rules::ArenaWaveConfig> waves, const OrderedSet<int>& spawnedWaves,
                     std::uint32_t waveNumber, int totalWavesCount, XorshiftRandom& random) {
    OrderedSet<int> named;
    bool areNamedWanted = false;
    for (const Rules::ArenaWaveConfig& wave : waves) {
        if (wave.WaveNumber != waveNumber) {
            continue;
        }
        // The last record of the wave decides, which is enough because ToConfig gives all records
        // of one wave the same type.
        areNamedWanted = wave.WaveType == Rules::ArenaWaveType::Include;
        if (wave.WaveIndex != -1) {
            named.Add(wave.WaveIndex);
        }
    }

    std::vector<int> candidates;
    for (int variant = 0; variant < totalWavesCount; ++variant) {
        if (!spawnedWaves.Contains(variant) && (named.Count() == 0 || named.Contains(variant) == areNamedWanted)) {
            candidates.push_back(variant);
        }
    }
    return candidates.empty() ? random.NextInt(totalWavesCount) : At(candidates, random.NextInt(CountOf(candidates)));
}

void CreateArenaUnitSpawnRequest(Ecs::CommandBuffer& commands, const ArenaSpawnUnitRequest& request) {
    commands.CreateEntityWith(request);
}

void CreateArenaCompletedEvent(Ecs::CommandBuffer& commands, int arenaIndex) {
    commands.CreateEntityWith(ArenaCompletedEventComponent{arenaIndex});
}

// The aggro component is added even where it starts disabled, since ArenaAggroUnitsOnPlayer
// selects units by its presence and enables it later.
void AddArenaComponentsToUnit(Ecs::CommandBuffer& commands, Ecs::Entity unit, bool isInstantSpawn) {
    commands.Add<ArenaUnitTag>(unit);
    commands.SetEnabled<AIEnable>(unit, true);
    commands.Add<ArenaUnitPermanentAggro>(unit);
    commands.SetEnabled<ArenaUnitPermanentAggro>(unit, !isInstantSpawn);
}

void StartArenaDelayedUnitSpawn(Ecs::CommandBuffer& commands, Ecs::Entity unit, double endDelayTime) {
    commands.Add<ArenaUnitActivationDelay>(unit);
    commands.SetAndEnable(unit, ArenaUnitActivationDelay{endDelayTime});
    OverwriteBlockers(commands, unit, BlockerSource::SpawnInProcess);
}

// Disabling the delay is enough to take the unit out of ArenaFinishDelayedUnitSystem's query.
void FinishArenaDelayedUnitSpawn(Ecs::CommandBuffer& commands, Ecs::Entity unit) {
    commands.SetEnabled<ArenaUnitActivationDelay>(unit, false);
    OverwriteBlockers(commands, unit, 0u);
}

} // namespace Orvane::Battle::ArenaUtils

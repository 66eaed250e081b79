/*
 * Flattens the arena laid out in the scene into one Rules::ArenaConfig, numbering variants and
 * waves from 0 as it meets them.
 */
#include "battle/core/arenas/arena_authoring.h"

#include "battle/core/spawning/spawner_authoring.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Battle {

std::vector<Rules::ArenaWaveConfig> ArenaWaveConfigAuthoring::ToConfig(std::uint32_t waveNumber) const {
    if (WaveIndexes.empty()) {
        return {{WaveType, waveNumber, -1}};
    }
    std::vector<Rules::ArenaWaveConfig> records;
    records.reserve(WaveIndexes.size());
    for (const int variant : WaveIndexes) {
        records.push_back({WaveType, waveNumber, variant});
    }
    return records;
}

Rules::ArenaConfig ArenaConfigAuthoring::ToConfig() const {
    Rules::ArenaConfig config{
        .ArenaId = Owner().GetComponent<ArenaGroup>()->GetId(),
        .ArenaActiveByRequest = arenaActiveByRequest,
        .FirstWaveSpawnInstant = firstWaveSpawnInstant,
    };
    for (const auto& variant : Owner().GetComponentsInChildren<ArenaWaveGroup>()) {
        for (const auto& spawner : variant->Owner().GetComponentsInChildren<UnitSpawnerConfigAuthoring>()) {
            // The running count doubles as the variant's index, so a variant without spawners
            // still takes a number: variants with 2, 0 and 1 spawners give records for 0, 0 and 2,
            // and a count of 3.
            config.Spawners.push_back({config.WavesVariantsCount, spawner->ToConfig()});
        }
        ++config.WavesVariantsCount;
    }
    for (const ArenaWaveConfigAuthoring& wave : waves) {
        // Wave 0 with indexes {0, 2} yields two records numbered 0, and wave 1 with none yields
        // one record with -1.
        std::ranges::copy(wave.ToConfig(config.WavesCount++), std::back_inserter(config.Waves));
    }
    return config;
}

} // namespace Orvane::Battle

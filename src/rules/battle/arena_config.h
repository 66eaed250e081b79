#pragma once

#include <vector>

#include "rules/battle/spawner_configs.h"

namespace Orvane::Rules {

enum class ArenaWaveType { Exclude, Include };
ORVANE_ENUM(ArenaWaveType, Exclude, Include)

// Forbids a variant for one wave, or prescribes it.
struct ArenaWaveConfig {
    static constexpr auto Traits = Ecs::BufferOf();

    ArenaWaveType WaveType{};
    std::uint32_t WaveNumber = 0;
    int WaveIndex = 0; // the variant; -1 for none

    ORVANE_FIELDS(WaveType, WaveNumber, WaveIndex)
};

struct ArenaUnitSpawnerConfig {
    static constexpr auto Traits = Ecs::BufferOf();

    std::uint32_t WaveIndex = 0; // the variant it belongs to
    UnitSpawnerConfig Spawner;

    ORVANE_FIELDS(WaveIndex, Spawner)
};

// A plain value: a copy shares nothing with its source.
struct ArenaConfig {
    int ArenaId = 0;
    std::uint16_t WavesCount = 0;
    std::uint16_t WavesVariantsCount = 0;
    bool ArenaActiveByRequest = false;
    bool FirstWaveSpawnInstant = false;
    std::vector<ArenaWaveConfig> Waves;
    std::vector<ArenaUnitSpawnerConfig> Spawners;

    ORVANE_FIELDS(ArenaId, WavesCount, WavesVariantsCount, ArenaActiveByRequest, FirstWaveSpawnInstant, Waves, Spawners)
};

} // namespace Orvane::Rules

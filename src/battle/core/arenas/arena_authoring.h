#pragma once

#include <vector>

#include "core/container/group_component.h"
#include "core/container/object_component.h"
#include "rules/battle/arena_config.h"

namespace Orvane::Battle {

// Its id is that of the arena.
class ArenaGroup final : public GroupComponent {};

// One variant of a wave: the unit spawners on this object and below it.
class ArenaWaveGroup final : public Component {};

// The variants that one wave must, or must not, be drawn from.
struct ArenaWaveConfigAuthoring {
    Rules::ArenaWaveType WaveType{};
    std::vector<int> WaveIndexes;

    ORVANE_FIELDS(WaveType, WaveIndexes)

    // One record for each index, or a single one that names none.
    std::vector<Rules::ArenaWaveConfig> ToConfig(std::uint32_t waveNumber) const;
};

// Stands beside the ArenaGroup.
class ArenaConfigAuthoring final : public ObjectComponent {
public:
    // The variants are numbered in the order of the scene.
    Rules::ArenaConfig ToConfig() const;

private:
    bool arenaActiveByRequest = false;
    bool firstWaveSpawnInstant = true;
    std::vector<ArenaWaveConfigAuthoring> waves;

    ORVANE_FIELDS(arenaActiveByRequest, firstWaveSpawnInstant, waves)
};

} // namespace Orvane::Battle

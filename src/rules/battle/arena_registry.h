#pragma once

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

// The pace of all arenas, in seconds.
struct ArenaEntry {
    float WaveSpawnDelayTime = 2;
    float ActivateUnitsDelayTime = 1.5f;
    // The gap between two spawners of a wave.
    float MinUnitSpawnDelayTime = 0.4f;
    float MaxUnitSpawnDelayTime = 0.8f;
    // With ActivateUnitsDelayTime, how long a unit is protected after it has appeared.
    float StartSpawnEffectDelayTime = 1;

    ORVANE_FIELDS(WaveSpawnDelayTime, ActivateUnitsDelayTime, MinUnitSpawnDelayTime, MaxUnitSpawnDelayTime,
                  StartSpawnEffectDelayTime)
};

struct ArenaRegistry final : Configuration::ConfigRegistry<Core::ConfigId, ArenaEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::ArenaRegistry::Entry)

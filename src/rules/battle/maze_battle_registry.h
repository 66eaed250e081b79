#pragma once

#include <cstdint>
#include <vector>

#include "configuration/registry/config_registry.h"
#include "configuration/values/progressive.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

// How the arenas of the maze grow harder.
struct MazeBattleEntry {
    // How the extra units of a wave are scattered round their spawner.
    float MinSpawnPositionOffset = 0;
    float MaxSpawnPositionOffset = 0;
    float MaxSpawnEulerYDelta = 0;
    // The extra units of each spawner, by floor. The fraction is the chance of one more.
    float MaxUnitSpawnMultiplier = 0;
    Configuration::ProgressiveFloat UnitSpawnMultiplier;
    // The levels added to units, by the number of arenas completed on the floor.
    std::vector<std::uint16_t> ArenaAdditionalLevel;

    ORVANE_FIELDS(MinSpawnPositionOffset, MaxSpawnPositionOffset, MaxSpawnEulerYDelta, MaxUnitSpawnMultiplier,
                  UnitSpawnMultiplier, ArenaAdditionalLevel)
};

struct MazeBattleRegistry final : Configuration::ConfigRegistry<Core::ConfigId, MazeBattleEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::MazeBattleRegistry::Entry)

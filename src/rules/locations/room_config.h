#pragma once

#include <optional>
#include <vector>

#include "platform/base/types/described_once.h"
#include "rules/battle/arena_config.h"
#include "rules/battle/spawner_configs.h"

namespace Orvane::Rules {

// All that lives in one area of a location. A plain value: a copy shares nothing with its source.
struct RoomConfig {
    int Id = 0;
    bool IsLocked = false; // its content waits until its terminal is used
    bool IsArena = false;
    std::vector<UnitSpawnerConfig> Spawners; // none in an arena
    std::vector<TrapSpawnerConfig> Traps;
    std::optional<RoomTerminalConfig> Terminal;
    std::vector<MineSpawnerConfig> Mines;
    std::vector<UnitSpawnerConfig> LocalSpawners; // of units that each member simulates for itself
    std::optional<ArenaConfig> Arena;
    std::vector<EffectEmitterSpawnerConfig> EffectEmitters;
    std::vector<SpawnPointConfig> SpawnPoints; // where modifiers may add spawners

    ORVANE_FIELDS(Id, IsLocked, IsArena, Spawners, Traps, Terminal, Mines, LocalSpawners, Arena, EffectEmitters,
                  SpawnPoints)
};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::RoomConfig)

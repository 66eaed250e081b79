#pragma once

#include <cstdint>

#include "platform/ecs/component.h"
#include "rules/battle/spawner_configs.h"

// An arena is a room of the maze whose waves must be cleared before the next room opens. Times are on the world's
// clock.
namespace Orvane::Battle {

// On every room: whether it is an arena.
struct ArenaMode {
    bool Value = false;
};

// On every room: its arena, if it has one.
struct ArenaEntityProvider {
    Ecs::Entity ArenaEntity;
};

struct ArenaState {
    // It waits for an ArenaActivationRequest instead of starting when its room opens.
    bool ActivateByRequest = false;
    bool IsActive = false;

    bool operator==(const ArenaState&) const = default;
};

// An arena that is computed elsewhere has only its ArenaId here.
struct ArenaInfo {
    // That of its room in the location.
    std::uint16_t ArenaIndex = 0;
    int ArenaId = 0;
    // The waves to clear, and the variants that they are drawn from.
    std::uint16_t WavesCount = 0;
    std::uint16_t WavesTotalCount = 0;
    bool FirstWaveSpawnInstant = false;
    std::uint16_t WavesSpawned = 0;
    std::uint16_t WavesCompleted = 0;
    // Of the current wave.
    std::uint16_t UnitsSpawned = 0;
    std::uint16_t UnitsKilled = 0;
};

// No wave starts before this.
struct ArenaWaveSpawnDelay {
    double EndDelayTime = 0;
};

// On an arena whose last wave is cleared, and on a maze floor whose altar was used.
struct Completed {};

struct ArenaUnitTag {};

// While it is enabled, a unit that has lost its enemies turns on the nearest player.
struct ArenaUnitPermanentAggro {
    static constexpr auto Traits = Ecs::Enableable;
};

// Enabled while a unit is still appearing, and can neither act nor be hit.
struct ArenaUnitActivationDelay {
    static constexpr auto Traits = Ecs::Enableable;
    double EndDelayTime = 0;
};

// Each of the following is an entity of its own.

struct ArenaActivationRequest {
    int ArenaId = 0;
};

struct ArenaSpawnUnitRequest {
    Rules::UnitSpawnerConfig UnitSpawnerConfig;
    bool InstantSpawn = false;
    double UnitSpawnTime = 0;
    std::uint16_t ArenaIndex = 0;
    // One of those that higher floors add; it stands beside its spawner.
    bool IsAdditionalUnit = false;
};

struct ArenaOpenNextRoomRequest {};

// Lives for one frame, on every member. ArenaCompletionSystemGroup runs in that frame only.
struct ArenaCompletedEventComponent {
    int ArenaIndex = 0;
};

} // namespace Orvane::Battle

#pragma once

#include <cstdint>

#include "platform/ecs/component.h"

namespace Orvane::Battle {

enum class SpawnType : std::uint8_t { Default = 0, MazeDelayedSpawn = 1 };

// Announces a new entity. The request is an entity of its own, and lives for one pass of the spawn group.
struct SpawnRequest {
    Ecs::Entity Entity;
    SpawnType Type = SpawnType::Default;
};

// On the request for a unit: the levels that its spawner adds.
struct AdditionalUnitLevel {
    std::uint16_t Level = 0;
};

} // namespace Orvane::Battle

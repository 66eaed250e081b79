#pragma once

#include "core/ids/ids.h"
#include "platform/ecs/component.h"

namespace Orvane::Battle {

// An entity of its own, with an IndividualRandomData: an ally that is on its way to a player.
struct AllySpawnRequest {
    // Seconds left.
    float Delay = 0;
    Ecs::Entity Target;
    Core::AllyId AllyId;
};

// An entity of its own, which sends the allies away.
struct AlliesDespawnRequest {};

// On an ally that drinks when it is hurt.
struct AllyConsumableSettings {
    Core::ConsumableId ConsumableId;
    // A fraction of the maximum health.
    float HealthThreshold = 0;
};

} // namespace Orvane::Battle

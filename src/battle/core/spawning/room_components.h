#pragma once

#include "platform/ecs/component.h"

namespace Orvane::Battle {

// On rooms, doors, terminals and mines. A room is filled only once it is open.
struct IsLocked {
    bool Value = false;
    bool IsLockedByDefault = false;

    bool operator==(const IsLocked&) const = default;
};

// A room starts with these disabled; each is enabled once that part of its content has been spawned.
struct UnitsSpawned {
    static constexpr auto Traits = Ecs::Enableable;
};

struct TrapsSpawned {
    static constexpr auto Traits = Ecs::Enableable;
};

struct MineSpawned {
    static constexpr auto Traits = Ecs::Enableable;
};

} // namespace Orvane::Battle

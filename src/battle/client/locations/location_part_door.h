#pragma once

#include <cstdint>

#include "platform/ecs/component.h"

namespace Orvane::Battle {

// The door of a location part. Its entity also has a transform, a DistanceToPlayer and the LocationPartGroup.
struct LocationPartDoor {
    std::uint16_t RequiredRank = 0;
    float NotificationZoneRadius = 0;
};

struct PlayerInDoorZoneTag {
    static constexpr auto Traits = Ecs::Enableable;
};

struct DoorOpenToPlayerTag {
    static constexpr auto Traits = Ecs::Enableable;
};

struct DoorOpenToAllPartyMembersTag {
    static constexpr auto Traits = Ecs::Enableable;
};

} // namespace Orvane::Battle

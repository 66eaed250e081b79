#pragma once

#include "core/container/data.h"

namespace Orvane::Model {

// What the battle world tells the scene about the location.

// Defined in a room's group while the room is locked.
class RoomIsLocked final : public Data {};

// To the location group: a gate has seen its room lock or unlock.
struct RoomGateLockUpdated : SingletonEvent<RoomGateLockUpdated> {};

// To the group of a location part: the local player has come up to its door.
struct PlayerEnterInLocationPartDoorZoneEvent : Event {
    bool IsOpenToPlayer = false;
    bool IsOpenToAllPartyMembers = false;
};

// To the group of a location part.
struct LocationPartPlayerAccessChangedEvent : Event {
    bool IsOpenToPlayer = false;
};

// To the game group: the local player has walked into an exit zone.
struct LocationExitEvent : Event {};

// To the game group.
struct ArenaCompleted : Event {
    int ArenaIndex = 0;
};

} // namespace Orvane::Model

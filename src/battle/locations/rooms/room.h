/*
 * Defines what a room is in the entity world and the ids under which its fields travel. The
 * sending and receiving systems both use LocationRoomTemplate, so the two sides agree on each
 * field.
 */
#pragma once

#include "battle/core/arenas/arena_components.h"
#include "battle/core/replication/templates.h"
#include "battle/core/spawning/room_components.h"
#include "platform/ecs/entity_manager.h"

namespace Orvane::Battle {

struct Room {
    int Id = 0;
};

// A passing view of a room.
struct RoomAspect {
    // The room must have both components. Their values are copied, so a view does not follow later
    // changes of the lock.
    RoomAspect(const Ecs::EntityManager& entities, Ecs::Entity room)
        : RoomId(entities.Get<Room>(room).Id), IsLocked(entities.Get<Battle::IsLocked>(room).Value) {}

    // Callers add the components their side needs: CreateRoomsSystem adds the spawner lists, while
    // ReceiveRoomSystem adds none.
    template <class... Extra>
    static Ecs::Archetype Components() {
        return Ecs::ArchetypeOf<Room, Battle::IsLocked, ArenaMode, Extra...>();
    }

    const int RoomId;
    const bool IsLocked;
};

struct LocationRoomTemplate {
    static constexpr std::uint16_t Id = Template::Ids::LocationRoom;
    static constexpr Relay::FieldId::Long RoomId{200};
    static constexpr Relay::FieldId::Long IsLocked{201};
    static constexpr Relay::FieldId::Long ArenaMode{202};
};

// On a terminal's object: a player has used it.
struct ActivateTerminalNetworkEvent {
    static constexpr Relay::FieldId::Event EventId{2000};
};

} // namespace Orvane::Battle

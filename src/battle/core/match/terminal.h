#pragma once

#include "battle/core/interaction/interaction_components.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/spawning/room_components.h"
#include "core/ids/ids.h"
#include "platform/ecs/entity_manager.h"
#include "platform/ecs/local_transform.h"

namespace Orvane::Battle {

// On a terminal: the room or door that it locks and unlocks.
struct Target {
    Ecs::Entity Value;
};

// A passing view of a terminal.
class TerminalAspect {
public:
    TerminalAspect(const Ecs::EntityManager& entities, Ecs::Entity entity) : Entity(entity), entities(entities) {}

    template <class... Extra>
    static Ecs::Archetype Components() {
        return Ecs::ArchetypeOf<Core::RoomTerminalId, Core::InstanceId, ExecuteParameters, IsLocked,
                                Ecs::LocalTransform, TargetPosition, Battle::Target, InteractionObjectState,
                                Extra...>();
    }

    Ecs::Entity Target() const { return entities.Get<Battle::Target>(Entity).Value; }

    const Ecs::Entity Entity;

private:
    const Ecs::EntityManager& entities;
};

} // namespace Orvane::Battle

#pragma once

#include "battle/core/replication/replica.h"
#include "battle/core/replication/templates.h"
#include "platform/ecs/command_buffer.h"
#include "platform/ecs/entity_manager.h"
#include "platform/ecs/local_transform.h"
#include "relay/writer.h"

namespace Orvane::Battle {

// The chest of one player, whom its BattleObjectId names.
struct FinalContainerState {
    static constexpr std::uint16_t Closed = 0;
    static constexpr std::uint16_t Consumed = 1;

    std::uint16_t State = Closed;
};

// An entity of its own.
struct SpawnFinalContainerRequest {};

struct FinalContainerTemplate {
    static constexpr std::uint16_t Id = Template::Ids::FinalContainer;
    static constexpr Relay::FieldId::Long FinalContainerState{900};
    static constexpr Relay::FieldId::Structure Transform{901};
    static constexpr Relay::FieldId::Structure Owner{902};
};

// On a container's object: its owner has opened it.
struct FinalContainerOpenNetworkEvent {
    static constexpr Relay::FieldId::Event EventId{5000};
};

namespace FinalContainerUtils {

template <class... Extra>
Ecs::Archetype FinalContainerArchetypeComponents() {
    return Ecs::ArchetypeOf<Ecs::LocalTransform, BattleObjectId, FinalContainerState, Extra...>();
}

// Records a closed container.
inline Ecs::Entity SpawnFinalContainer(const Ecs::Archetype& archetype, Ecs::CommandBuffer& commands,
                                       const Ecs::LocalTransform& transform, const BattleObjectId& owner) {
    const Ecs::Entity container = commands.CreateEntity(archetype);
    commands.Set(container, transform);
    commands.Set(container, owner);
    commands.SetName(container, fmt::format("FinalContainer({0}): {1}", owner.Value.MemberId(), container.Index));
    return container;
}

// Its owner has opened it: marks it consumed here and tells the other members. The relay passes no event back to its
// sender, so the opener applies its own as the others do; where the opener computes the world, this is what the room
// stores and what a member joining later is given.
inline void ConsumeFinalContainer(Ecs::EntityManager& entities, Ecs::Entity container, Relay::Writer& writer) {
    entities.Set(container, FinalContainerState{FinalContainerState::Consumed});
    writer.SendEvent(entities.Get<Replica>(container).NetworkObject.ObjectId, FinalContainerOpenNetworkEvent::EventId,
                     FinalContainerOpenNetworkEvent{});
}

} // namespace FinalContainerUtils

} // namespace Orvane::Battle

#pragma once

#include "battle/core/replication/replica.h"
#include "core/network/network_event.h"
#include "platform/ecs/entity_manager.h"
#include "relay/network_client.h"

namespace Orvane::Battle {

// A singleton: the relay client. There is none in local play, nor for a moment while the client reconnects.
struct NetworkClientComponent {
    Ref<Relay::NetworkClient> Value;
};

Ecs::Entity CreateNetworkClientEntity(Ecs::EntityManager& entities, const Ref<Relay::NetworkClient>& client);

// The empty id for an entity without a relay object.
Relay::NetworkObjectId ObjectIdOf(const Ecs::EntityManager& entities, Ecs::Entity entity);

// Sends an event on the entity's relay object. Does nothing without a client, or for an entity that has none.
template <Core::INetworkEvent NetworkEvent>
void SendNetworkEvent(const Ecs::EntityManager& entities, Ecs::Entity entity, const NetworkEvent& event) {
    const auto* client = entities.FindSingleton<NetworkClientComponent>();
    const Relay::NetworkObjectId id = ObjectIdOf(entities, entity);
    if (client && id != Relay::NetworkObjectId::Empty) {
        client->Value->Writer.SendEvent(id, event.EventId, event);
    }
}

} // namespace Orvane::Battle

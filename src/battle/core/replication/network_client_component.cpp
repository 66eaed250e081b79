/*
 * Creates the entity that carries the relay client, and finds an entity's relay id through its
 * Replica.
 */
#include "battle/core/replication/network_client_component.h"

namespace Orvane::Battle {

// Does not look for an existing entity, so the caller has to keep it a singleton.
Ecs::Entity CreateNetworkClientEntity(Ecs::EntityManager& entities, const Ref<Relay::NetworkClient>& client) {
    const Ecs::Entity entity = entities.CreateEntityWith(NetworkClientComponent{client});
    entities.SetName(entity, "NetworkClientComponent");
    return entity;
}

Relay::NetworkObjectId ObjectIdOf(const Ecs::EntityManager& entities, Ecs::Entity entity) {
    const auto* replica = entities.Find<Replica>(entity);
    return replica ? replica->NetworkObject.ObjectId : Relay::NetworkObjectId::Empty;
}

} // namespace Orvane::Battle

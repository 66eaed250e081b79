/*
 * Mirrors the relay client into the battle world as an entity, starts the network updates one
 * frame late, and tears the client down on leaving. The controllers do not call each other: they
 * share the client and the world and react to events. Deletions are written through the client, so
 * they have to be requested before the disconnect disposes of it.
 */
#include "battle/core/replication/controllers/client_controllers.h"

#include "battle/core/replication/network_client_component.h"
#include "battle/core/replication/systems/module.h"
#include "battle/core/world/battle_systems.h"
#include "platform/base/async/waits.h"

namespace Orvane::Battle {

void NetClientAuthoring::OnNewClient(const Relay::NetworkClient& newClient) {
    const auto* current = world->Value().FindSingleton<NetworkClientComponent>();
    // Init and the event can both report the same client, and comparing addresses keeps that from
    // making a second entity.
    if (!current || current->Value.Get() != &newClient) {
        CreateNetworkClientEntity(world->Value(), client);
    }
}

void NetClientAuthoring::OnClientDispose(const Relay::NetworkClient& removed) {
    // When a client with another member id is already defined, the entity stays for that one.
    if (client && client->MemberId != removed.MemberId) {
        return;
    }
    Ecs::World& entities = world->Value();
    entities.DestroyEntities(Query<With<NetworkClientComponent>>(entities));
}

// The wait lets the location set its entities up before the first objects arrive. It is no routine, because a reconnect
// may switch the component off meanwhile.
Task<> BattleNetworkClientController::StartUpdatesAsync() {
    co_await NextFrame();
    if (IsAlive() && world && world->IsCreated()) {
        StartNetworkUpdates(world->Value());
    }
}

void BattleNetworkClientController::OnDisconnect(const Model::DisconnectFromBattle&) {
    const Ref<Relay::NetworkClient> leaving = client;
    leaving->DetachFromRoom();
    leaving->Dispose();
    Undefine<StaticGroup>(leaving);
}

void DeleteNetworkObjectsController::OnDeleteRequest(const Model::DeleteNetworkObjects&) {
    if (!world->IsCreated()) {
        return;
    }
    for (const Replica& replica : Query<Replica, With<Self>>(world->Value())) {
        // An empty id means there is no relay object to delete.
        if (replica.NetworkObject.ObjectId != Relay::NetworkObjectId::Empty) {
            networkClient->Writer.Delete(replica.NetworkObject.ObjectId);
        }
    }
}

} // namespace Orvane::Battle

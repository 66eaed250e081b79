#pragma once

#include "battle/core/world/ecs_world.h"
#include "core/container/object_component.h"
#include "model/match/battle_exit_events.h"
#include "model/match/battle_ticket.h"
#include "platform/base/async/task.h"
#include "relay/network_client.h"

namespace Orvane::Battle {

// Keeps the NetworkClientComponent of the world in step with the relay client, which a reconnect replaces.
class NetClientAuthoring final : public ObjectComponent {
    void Init() override { OnNewClient(*client); }

    void OnNewClient(const Relay::NetworkClient& newClient);
    void OnClientDispose(const Relay::NetworkClient& removed);
    // The entity goes with the world from here on.
    void OnBattleExit(const Model::ExitBattle&) { SetEnabled(false); }

    Need<Relay::NetworkClient> client;
    Need<EcsWorld> world;

    ORVANE_FIELDS(client, world)
    ORVANE_HANDLERS(OnNewClient, (OnClientDispose, OnUndefined), OnBattleExit)
};

// Attaches the relay client to its room, has it updated in every frame, and lets go of it when the battle is left.
class BattleNetworkClientController final : public ObjectComponent {
    void Init() override { client->AttachToRoom(); }
    void OnFirstFrame() override { StartUpdatesAsync(); }
    Task<> StartUpdatesAsync();

    void OnFinishNetworkCycle(const Model::FinishNetworkCycle&) { client->Update(); }
    void OnDisconnect(const Model::DisconnectFromBattle&);

    Need<Relay::NetworkClient> client;
    Need<EcsWorld> world;

    ORVANE_FIELDS(client, world)
    ORVANE_HANDLERS(OnFinishNetworkCycle, OnDisconnect)
};

// Takes what this client simulates out of the room when it leaves.
class DeleteNetworkObjectsController final : public ObjectComponent {
    void OnDeleteRequest(const Model::DeleteNetworkObjects&);

    Need<EcsWorld> world;
    Need<Model::BattleTicket> ticket;
    Need<Relay::NetworkClient> networkClient;

    ORVANE_FIELDS(world, ticket, networkClient)
    ORVANE_HANDLERS(OnDeleteRequest)
};

} // namespace Orvane::Battle

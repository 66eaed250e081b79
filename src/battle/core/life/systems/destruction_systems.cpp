#include "battle/core/life/destroy_tombstone.h"
#include "battle/core/life/systems/declarations.h"
#include "battle/core/life/systems/registration.h"
#include "battle/core/replication/network_client_component.h"
#include "battle/core/replication/replica.h"
#include "battle/core/replication/systems/declarations.h"

namespace Orvane::Battle {
namespace {

// Names the entities one by one: one that is marked after this group has run must wait for its turn in it, or the
// relay would never hear of its end.
class DestroySystem final : public System {
    void OnUpdate() override {
        for (const Entity entity : doomed) {
            Commands(Sync::EndOfInitialization).DestroyEntity(entity);
        }
    }

    Query<With<DestroyTombstone>> doomed{*this, Required};
};

// An object that another member created is left to that member, even if it is simulated here.
class SendObjectDestroySystem final : public System {
    void OnCreate() override { Require<NetworkClientComponent>(); }

    void OnUpdate() override {
        Relay::NetworkClient& client = *Singleton<NetworkClientComponent>().Value;
        for (const Replica& replica : doomed) {
            if (replica.NetworkObject.ObjectId.MemberId() == client.MemberId) {
                client.Writer.Delete(replica.NetworkObject.ObjectId);
            }
        }
    }

    Query<Replica, With<DestroyTombstone, Self>> doomed{*this, Required};
};

class ReceiveObjectDestroySystem final : public System {
    void OnCreate() override { Require<NetworkClientComponent>(); }

    void OnUpdate() override {
        const auto deleted = Singleton<NetworkClientComponent>().Value->Reader.GetDeletedObjects();
        if (deleted.Count() == 0) {
            return;
        }
        for (auto [entity, replica] : replicas) {
            if (deleted.Contains(replica.NetworkObject.ObjectId)) {
                GroupCommands().Add<DestroyTombstone>(entity);
            }
        }
    }

    Query<Entity, Replica> replicas{*this};
};

// Lets go of the husks of destroyed replicas, now that the map of network objects has forgotten them.
class RemoveReplicatedEntityTagSystem final : public System {
    void OnUpdate() override { Commands(Sync::BeginOfSimulation).Remove<ReplicatedEntityTag>(husks); }

    Query<With<ReplicatedEntityTag>, Without<Replica>> husks{*this, Required};
};

} // namespace

void AddDestructionSystems(SystemRegistry& systems) {
    systems.Add<DestroySystem>().In<Systems::DestroySystemGroup>();
    systems.Add<SendObjectDestroySystem>().In<Systems::DestroySystemGroup>();
    systems.Add<ReceiveObjectDestroySystem>().In<Systems::NetworkSystemGroup>();
    systems.Add<RemoveReplicatedEntityTagSystem>()
        .In<Systems::BeginSimulationGroup>()
        .After<Systems::UpdateNetworkObjectStorageSystem>();
}

} // namespace Orvane::Battle

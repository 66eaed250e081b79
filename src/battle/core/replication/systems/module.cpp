/*
 * Keeps the map from relay object ids to entities up to date and sets up the groups in which
 * replication runs. A new replica is tagged during initialization, and the map is rebuilt at the
 * start of simulation if replicas changed. The tag stays behind when a replica goes, which is how
 * the rebuild notices the loss. The update of the relay client is not registered with the rest and
 * joins a world through StartNetworkUpdates.
 */
#include "battle/core/replication/systems/module.h"

#include "battle/core/replication/network_client_component.h"
#include "battle/core/replication/network_object_storage.h"
#include "battle/core/replication/systems/declarations.h"
#include "battle/core/replication/systems/value_codecs.h"
#include "battle/core/world/battle_systems.h"
#include "platform/ecs/world.h"

namespace Orvane::Battle {
namespace {

class UpdateNetworkSystem final : public System {
    void OnCreate() override { Require<NetworkClientComponent>(); }
    void OnUpdate() override { Singleton<NetworkClientComponent>().Value->Update(); }
};

// Tagged entities drop out of the query, so each is tagged once. Without the tag, the removal of a
// replica would leave nothing for the storage system's `gone` query to match.
class AddReplicatedEntityTagSystem final : public System {
    void OnUpdate() override { Commands(Sync::EndOfInitialization).Add<ReplicatedEntityTag>(untagged); }

    Query<With<Replica>, Without<ReplicatedEntityTag>> untagged{*this, Required};
};

// Rebuilds the map of ids when a replica has come, changed or gone. Of two entities with one id, the first is kept.
class UpdateNetworkObjectStorageSystem final : public System {
    void OnCreate() override {
        SetName(CreateEntityWith(NetworkObjectStorage{}), "NetworkObjectStorage");
        Require<NetworkObjectStorage>();
    }

    void OnUpdate() override {
        if (changed.IsEmpty() && gone.IsEmpty()) {
            return;
        }
        auto& idToEntity = WriteSingleton<NetworkObjectStorage>().IdToEntity;
        // Starting from nothing also drops old keys: if a replica's id goes from 5 to 9, no entry
        // for 5 remains.
        idToEntity.Clear();
        for (const auto [entity, replica] : replicas) {
            if (replica.NetworkObject.ObjectId != Relay::NetworkObjectId::Empty) {
                idToEntity.TryAdd(replica.NetworkObject.ObjectId, entity);
            }
        }
    }

    Query<Entity, Replica> replicas{*this};
    Query<Changed<Replica>> changed{*this};
    Query<With<ReplicatedEntityTag>, Without<Replica>> gone{*this};
};

} // namespace

void RegisterReplicationTypes(Module&) {
    RegisterBattleValueCodecs();

    SystemRegistry& systems = BattleSystems();
    systems.Add<AddReplicatedEntityTagSystem>().In<InitializationGroup>();
    // The map is rebuilt before the commands of this sync point are played back, so a replica
    // added by them enters the map at the next rebuild.
    systems.AddGroup<Systems::BeginSimulationGroup>().First().Before(Sync::BeginOfSimulation);
    systems.Add<UpdateNetworkObjectStorageSystem>().In<Systems::BeginSimulationGroup>();
    systems.Add<CommandBufferGroup>(Sync::BeginOfInitialization)
        .Named("NetworkSystemGroup")
        .In<PresentationGroup>()
        .First();
}

void StartNetworkUpdates(Ecs::World& world) {
    world.AddSystem(Ecs::SystemEntry::Of<UpdateNetworkSystem>().In<Systems::NetworkSystemGroup>().First());
}

} // namespace Orvane::Battle

/*
 * Declares the online side of the meta store: one class has the player's states migrated and
 * yields a state version, and the other, built with that version, loads and stores states over the
 * cluster connector.
 */
#pragma once

#include "services/grpc/cluster_connector.h"
#include "services/meta_store/store_serializer.h"
#include "state/meta_store/meta_store_service.h"

namespace Orvane::Services {

class MetaStoreMigrator final : public virtual Object {
public:
    explicit MetaStoreMigrator(Ref<ClusterConnector> clusterConnector)
        : clusterConnector(std::move(clusterConnector)) {}

    // Has the backend bring the player's states up to date, and gives the state version that every load must name.
    Task<int> MigrateAsync(CancellationToken cancellation);

private:
    Ref<ClusterConnector> clusterConnector;
};

// Keeps no states of its own: each load asks the backend, and revisions are left to the caller.
class MetaStoreGrpcService final : public State::IMetaStoreService {
public:
    MetaStoreGrpcService(Ref<ClusterConnector> clusterConnector, Ref<StoreSerializer> serializer, int stateVersion)
        : clusterConnector(std::move(clusterConnector)),
          serializer(std::move(serializer)),
          stateVersion(stateVersion) {}

    Task<std::vector<State::MetaStoreSnapshot>> LoadAsync(std::vector<State::StateKey> keys,
                                                          CancellationToken token) override;
    Task<> StoreAsync(std::vector<State::StoreTask> tasks, CancellationToken token) override;

private:
    Ref<ClusterConnector> clusterConnector;
    Ref<StoreSerializer> serializer;
    // Fixed for the life of the service, so it must come from a migration that has already
    // finished.
    int stateVersion;
};

} // namespace Orvane::Services

/*
 * Brings up the meta store's services in stages, each an activator that registers what the next
 * one needs. The first stage registers a selector, which depends on the connector and picks local
 * play or the backend. Local play gets in-memory stubs at once, while the online branch has to
 * migrate the player's states before its service exists.
 */
#include "services/meta_store/meta_store_activators.h"

#include "services/meta_store/load_activator.h"
#include "services/meta_store/meta_store_grpc_service.h"
#include "services/meta_store/meta_store_service_stub.h"
#include "services/meta_store/server_state.h"
#include "services/meta_store/subscriber_service_grpc.h"

namespace Orvane::Services {

namespace {

class NoServerMetaStoreServiceActivator final : public IDependencyActivator {
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource) override {
        // No event queue runs in local play, so this middleware is what completes the awaited
        // dispatches.
        store->AddMiddleware(Ref<IEventMiddleware>(MakeRef<AutoCompleteStoreMiddleware>()));
        const auto subscriber = MakeRef<SubscriberServiceStub>();
        tree.Register(subscriber);
        // Shares the subscriber registered above, so that a state put into the stub by hand is
        // told through the same object that others resolve.
        tree.Register(MakeRef<MetaStoreServiceStub>(subscriber));
        return {};
    }

    Need<IStore> store;

    ORVANE_FIELDS(store)
};

// Waits for the connector, which is defined when the backend has admitted the player.
class ServerMetaStoreServiceActivator final : public IDependencyActivator, public IDependencyActivatorProgress {
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override {
        // The service is registered only after this, so a load, which needs it, cannot start
        // before the migration has given its version.
        const int stateVersion = co_await migrator->MigrateAsync(cancellation.Token());
        tree.Register<SubscriberServiceImpl>();
        tree.Register(MakeRef<MetaStoreGrpcService>(clusterConnector, serializer, stateVersion));
        // Progress jumps from 0 to 1, as the migration reports no steps in between.
        progress = 1;
    }

    std::string Name() const override { return "Migration"; }
    float Progress() const override { return progress; }
    float TotalProgressPart() const override { return 0.03f; }

    Need<StoreSerializer> serializer;
    Need<ClusterConnector> clusterConnector;
    Need<MetaStoreMigrator> migrator;
    float progress = 0;

    ORVANE_FIELDS(serializer, clusterConnector, migrator)
};

class MetaStoreServerSelectedActivator final : public IDependencyActivator {
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource) override {
        if (connector->IsLocalPlay()) {
            MetaStoreLoadActivator::InstallLocal(tree);
            tree.Register<NoServerMetaStoreServiceActivator>();
        } else {
            // Also registers the MetaStoreMigrator that ServerMetaStoreServiceActivator needs.
            MetaStoreLoadActivator::InstallServer(tree);
            tree.Register<ServerMetaStoreServiceActivator>();
            tree.Register<ServerStateUpdater>();
        }
        return {};
    }

    Need<AnonymousConnector> connector;

    ORVANE_FIELDS(connector)
};

} // namespace

Task<> MetaStorePackageActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    tree.Register<MetaStoreServerSelectedActivator>();
    return {};
}

} // namespace Orvane::Services

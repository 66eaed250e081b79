#include "services/meta_store/load_activator.h"

#include "core/container/activator.h"
#include "core/container/exception_service.h"
#include "platform/scene/scene_object.h"
#include "services/meta_store/meta_store_grpc_service.h"
#include "services/meta_store/transaction_orchestrator.h"
#include "state/meta_store/loader_registry.h"

namespace Orvane::Services {

namespace {

void DispatchOneByOne(IStore& store, const StoreEvents& events) {
    for (const StoreEvent& event : events) {
        store.Dispatch(event);
    }
}

} // namespace

class MetaStoreLoadActivator::Local final : public IUpdateDependencyAsyncActivator {
    Task<> ActivateAsync(CancellationTokenSource) override {
        const State::MetaStoreLoadResult loaded = co_await registry->LoadAsync();
        DispatchOneByOne(*store, loaded.InitEvents);
    }

    Need<State::IMetaStoreLoaderRegistry> registry;
    Need<IStore> store;

    ORVANE_FIELDS(registry, store)
};

class MetaStoreLoadActivator::Server final : public IDependencyActivator {
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override {
        const State::MetaStoreLoadResult loaded = co_await registry->LoadAsync();
        cancellation.Token().ThrowIfCancellationRequested();
        const auto revisions = MakeRef<ServerStateRevisions>(loaded.Revisions);
        tree.Register(revisions);

        const auto middleware = StartEventQueue(tree.TargetGroup(), revisions);
        co_await StoreInitEvents(*middleware, loaded.InitEvents);
        // The store gets its middleware only now, or the events would be sent a second time.
        DispatchOneByOne(*store, loaded.InitEvents);
        store->AddMiddleware(Ref<IEventMiddleware>(middleware));

        tree.Register(middleware);
        tree.Register<MetaStoreTransactionOrchestrator>(destroyTokenSource->Token());
    }

    Ref<MetaStoreEventSourcingMiddleware> StartEventQueue(const GroupComponent& group,
                                                          const Ref<ServerStateRevisions>& revisions) {
        const auto frameCounter = SceneObject::Create("FrameCounter", group)->AddComponent<FrameCounter>();
        auto middleware = MakeRef<MetaStoreEventSourcingMiddleware>(service, frameCounter, notificationService,
                                                                    revisions, destroyTokenSource->Token());
        middleware->OnError.Subscribe(&*exceptionService, &IExceptionService::OnFatalException);
        middleware->Start();
        return middleware;
    }

    // A new player's states are created on the backend before the client has them.
    Task<> StoreInitEvents(MetaStoreEventSourcingMiddleware& middleware, const StoreEvents& initEvents) {
        const auto completion = MakeRef<StoreTaskCompletionSource>();
        for (const StoreEvent& event : initEvents) {
            middleware.Invoke(event, completion);
        }
        if (middleware.EventsQueued() == 0) {
            return {};
        }
        completion->Source().CancelOn(destroyTokenSource->Token());
        return completion->GetTask();
    }

    Need<IStore> store;
    Need<State::IMetaStoreService> service;
    Need<IDIDestroyTokenSource> destroyTokenSource;
    Need<IExceptionService> exceptionService;
    Need<State::IMetaStoreLoaderRegistry> registry;
    Need<Model::INotificationService> notificationService;

    ORVANE_FIELDS(store, service, destroyTokenSource, exceptionService, registry, notificationService)
};

void MetaStoreLoadActivator::InstallCommon(DependencyTree& tree) {
    tree.RegisterMultiple<State::IMetaStateLoadHandler>(State::MetaStateLoadHandlersCollector::GetHandlers());
    tree.Register<State::MetaStoreLoaderRegistry>();
}

void MetaStoreLoadActivator::InstallLocal(DependencyTree& tree) {
    InstallCommon(tree);
    tree.Register<Local>();
    tree.Register<StubMetaStoreTransactionOrchestrator>();
}

void MetaStoreLoadActivator::InstallServer(DependencyTree& tree) {
    InstallCommon(tree);
    tree.Register<Server>();
    tree.Register<MetaStoreMigrator>();
}

} // namespace Orvane::Services

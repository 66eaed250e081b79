#include "services/meta_store/load_activator.h"

#include "core/container/activator.h"
#include "core/container/exception_service.h"
#include "platform/base/async/waits.h"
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

// Keeps the latest notice of each state while the states are on their way. Such a notice would otherwise be missed, or
// be overwritten by the older state that the start-up installs.
class EarlyNotices final : public virtual Object {
public:
    explicit EarlyNotices(Model::INotificationService& notificationService) {
        notificationService.AddNotificationListener<CurrentUserMetaStoreChangeState>({this, &EarlyNotices::Keep});
    }

    // A notice that overtook the answer to the load tells of a state newer than the one loaded; when the backend had
    // none, somebody else's change (a friend's request) has created it since. The start installs the notice's state at
    // its revision in place of what it loaded or would create, so that it sends no creation against a stale revision.
    void Overtake(State::MetaStoreLoadResult& loaded) const {
        for (const auto& [stateType, change] : latest) {
            if (change.Revision <= loaded.Revisions.GetOrDefault(stateType)) {
                continue;
            }
            StoreEvents events;
            bool replaced = false;
            for (StoreEvent& event : loaded.InitEvents) {
                if (EventView(event).GetStateType() != stateType) {
                    events.push_back(std::move(event));
                } else if (!replaced) {
                    events.emplace_back(InitializeState(change.State, change.Revision));
                    replaced = true;
                }
            }
            loaded.InitEvents = std::move(events);
            // A state that the start neither loads nor creates takes the notice after the start, as any other.
            if (replaced) {
                loaded.Revisions.Set(stateType, change.Revision);
            }
        }
    }

    void Apply(IStore& store, const State::MetaStoreLoadResult& loaded, ServerStateRevisions& revisions,
               MetaStoreEventSourcingMiddleware& middleware) const {
        for (const auto& [stateType, change] : latest) {
            // The known revision may be this very notice's.
            if (change.Revision > loaded.Revisions.GetOrDefault(stateType) &&
                change.Revision >= revisions.Revisions().GetOrDefault(stateType)) {
                revisions.UpdateRevision(stateType, change.Revision);
                middleware.UpdateStateFromServer(stateType, change.Revision);
                ServerStateUpdater::UpdateState(store, *change.State);
            }
        }
    }

private:
    struct Change {
        Ref<IStoredState> State;
        std::uint64_t Revision = 0;
    };

    void Keep(const CurrentUserMetaStoreChangeState& notice) {
        if (Change& kept = latest.GetOrCreate(ClassOf(*notice.State)); notice.Revision > kept.Revision) {
            kept = {notice.State, notice.Revision};
        }
    }

    OrderedMap<Type, Change> latest;
};

// Takes the stored events from the start of the load on. A component that the loaded states complete may dispatch while
// they are installed, before the event queue runs, as the diaries that the end of the tutorial opens do at a start;
// such an event is held until the queue is there, and not lost to the backend. From then on the queue is told of every
// event, the backend's replacements of states too. The loaded init events, which the queue has sent already, are let
// through unsent.
class EventsOfTheStart final : public IEventMiddleware {
public:
    void Invoke(const EventView& newEvent, const Ref<StoreTaskCompletionSource>& tcs) override {
        if (newEvent.Address() == unsent) {
            return;
        }
        if (queue) {
            queue->Invoke(newEvent, tcs);
        } else if (newEvent.As<IStoredEvent>()) {
            held.push_back({newEvent.Keep(), tcs});
        }
    }

    void Attach(MetaStoreEventSourcingMiddleware& middleware) {
        queue = &middleware;
        for (const auto& [event, tcs] : held) {
            queue->Invoke(EventView(event), tcs);
        }
        held.clear();
    }

    // What the components dispatch while they are told of these events goes on to the queue.
    void DispatchUnsent(IStore& store, const StoreEvents& events) {
        for (const StoreEvent& event : events) {
            unsent = EventView(event).Address();
            store.Dispatch(event);
        }
        unsent = nullptr;
    }

private:
    struct Held {
        StoreEvent Event;
        Ref<StoreTaskCompletionSource> Tcs;
    };

    MetaStoreEventSourcingMiddleware* queue = nullptr;
    std::vector<Held> held;
    const void* unsent = nullptr;
};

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
        const auto earlyNotices = MakeRef<EarlyNotices>(*notificationService);
        const auto events = MakeRef<EventsOfTheStart>();
        store->AddMiddleware(Ref<IEventMiddleware>(events));
        State::MetaStoreLoadResult loaded = co_await registry->LoadAsync();
        cancellation.Token().ThrowIfCancellationRequested();
        earlyNotices->Overtake(loaded);
        const auto revisions = MakeRef<ServerStateRevisions>(loaded.Revisions);
        tree.Register(revisions);

        const auto middleware = StartEventQueue(tree.TargetGroup(), revisions);
        co_await StoreInitEvents(*middleware, loaded.InitEvents);
        // The builder's next pass makes the ServerStateUpdater, which takes the notices from there on.
        co_await NextFrame();
        cancellation.Token().ThrowIfCancellationRequested();
        // Sent already: the store applies them without sending them a second time.
        events->DispatchUnsent(*store, loaded.InitEvents);
        earlyNotices->Apply(*store, loaded, *revisions, *middleware);
        events->Attach(*middleware);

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

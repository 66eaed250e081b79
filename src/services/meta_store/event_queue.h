#pragma once

#include <deque>

#include "core/store/store.h"
#include "core/store/store_task_completion_source.h"
#include "services/meta_store/frame_counter.h"
#include "services/meta_store/server_state.h"
#include "state/meta_store/meta_store_service.h"

namespace Orvane::Services {

// Sends every stored event to the backend: in order, grouped by state, and with the revision that the backend is
// believed to hold. One request is under way at a time, and the events of one frame always travel together.
class MetaStoreEventSourcingMiddleware final : public IEventMiddleware {
public:
    MetaStoreEventSourcingMiddleware(Ref<State::IMetaStoreService> metaStore, Handle<IFrameCounter> frameCounter,
                                     Ref<Model::INotificationService> notificationService,
                                     Ref<ServerStateRevisions> serverStateRevision,
                                     CancellationToken cancellationToken);

    void Start() { RunCycle(); }

    // `tcs` is committed when the event is stored. A state that the backend replaces gets the events of it that are
    // still to be sent once more: they go out on top of the backend's, so the client ends as the backend will.
    void Invoke(const EventView& newEvent, const Ref<StoreTaskCompletionSource>& tcs) override;
    // Lets the next request for the state carry this revision, unless a higher one is known.
    void UpdateStateFromServer(Type stateType, std::uint64_t revision);

    // While sends are held, events wait in the queue: a command that changes states on the backend runs without the
    // client's own events for the same states racing it with a revision that the command makes old.
    void HoldSends() { ++holds; }
    void ReleaseSends() { --holds; }

    // Equal when the backend has everything.
    std::int64_t EventsQueued() const { return eventsQueued; }
    std::int64_t EventsSent() const { return eventsSent; }

    // Raised once: after a failure the client and the backend disagree, and nothing more is sent.
    Signal<std::exception_ptr> OnError;

private:
    struct EventWithCreatedFrame {
        StoreEvent Event;
        Ref<StoreTaskCompletionSource> Tcs;
        int CreatedAtFrame = 0;
    };

    struct Batch {
        std::vector<State::StoreTask> Tasks;
        std::vector<Ref<StoreTaskCompletionSource>> Dispatches;
        std::int64_t EventCount = 0;
    };

    Task<> RunCycle();
    Task<> DoCycle();
    bool IsOldestEventReady() const;
    void ApplyUnsent(IMutableState& replaced) const;
    Batch GroupEvents();
    void RaiseRevision(const State::StoreTask& sent);
    void OnStateChangedFromServer(const CurrentUserMetaStoreChangeState& notice);
    State::StoreTask& TaskOf(Type stateType);
    int CurrentFrame() const;

    Ref<State::IMetaStoreService> metaStore;
    Handle<IFrameCounter> frameCounter;
    Ref<ServerStateRevisions> serverStateRevision;
    CancellationToken cancellationToken;
    std::deque<EventWithCreatedFrame> eventQueue;
    // One task for each state, with the revision that its next request carries.
    OrderedMap<Type, State::StoreTask> taskPool;
    std::int64_t eventsQueued = 0;
    std::int64_t eventsSent = 0;
    int holds = 0;
};

} // namespace Orvane::Services

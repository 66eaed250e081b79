/*
 * Stored events come in through Invoke, are stamped with the current frame and wait in one queue.
 * A loop wakes at intervals, groups the events whose frame is over into one task per state type,
 * and awaits a single request that carries them all. The revision for the next request lives in
 * the task pool and moves up from two sides: from the answer to a request and from the backend's
 * notices, which can come in while a request is awaited. An exception other than cancellation ends
 * the loop for good.
 */
#include "services/meta_store/event_queue.h"

#include "platform/base/async/waits.h"
#include "platform/base/log.h"

namespace Orvane::Services {

namespace {
// Real time, counted from the end of a pass: a slow request lengthens the gap, and passes do not
// overlap.
constexpr float SecondsBetweenPasses = 0.1f;
}

MetaStoreEventSourcingMiddleware::MetaStoreEventSourcingMiddleware(Ref<State::IMetaStoreService> metaStore,
                                                                   Handle<IFrameCounter> frameCounter,
                                                                   Ref<Model::INotificationService> notificationService,
                                                                   Ref<ServerStateRevisions> serverStateRevision,
                                                                   CancellationToken cancellationToken)
    : metaStore(std::move(metaStore)),
      frameCounter(std::move(frameCounter)),
      serverStateRevision(std::move(serverStateRevision)),
      cancellationToken(std::move(cancellationToken)) {
    // `this->` is needed, because the parameter of the same name has already been moved from.
    // Seeding the pool here lets the first request for a state carry its loaded revision.
    for (const auto& [stateType, revision] : this->serverStateRevision->Revisions()) {
        UpdateStateFromServer(stateType, revision);
    }
    notificationService->AddNotificationListener<CurrentUserMetaStoreChangeState>(
        {this, &MetaStoreEventSourcingMiddleware::OnStateChangedFromServer});
}

void MetaStoreEventSourcingMiddleware::Invoke(const EventView& newEvent, const Ref<StoreTaskCompletionSource>& tcs) {
    if (const auto* replacement = newEvent.As<IInitializeState>()) {
        // This changes the very state that the event carries. A replacement is not queued itself,
        // even if it is a stored event too.
        ApplyUnsent(*replacement->State);
    } else if (newEvent.As<IStoredEvent>()) {
        eventQueue.push_back({newEvent.Keep(), tcs, CurrentFrame()});
        ++eventsQueued;
    }
}

void MetaStoreEventSourcingMiddleware::UpdateStateFromServer(Type stateType, std::uint64_t revision) {
    State::StoreTask& task = TaskOf(stateType);
    // Takes the higher one, since notices and answers may cross: with 7 known, a notice of 5
    // leaves 7.
    task.Revision = std::max(task.Revision, revision);
}

void MetaStoreEventSourcingMiddleware::OnStateChangedFromServer(const CurrentUserMetaStoreChangeState& notice) {
    UpdateStateFromServer(ClassOf(*notice.State), notice.Revision);
}

// Start drops the returned task, so a failure has to be caught in here and passed to OnError, or
// nobody would hear of it.
Task<> MetaStoreEventSourcingMiddleware::RunCycle() {
    try {
        while (!cancellationToken.IsCancellationRequested()) {
            // Holds are looked at only between passes; a request that is already under way runs to
            // its end.
            if (holds == 0 && IsOldestEventReady()) {
                co_await DoCycle();
            }
            co_await DelayRealTime(SecondsBetweenPasses, cancellationToken);
        }
    } catch (const OperationCanceledException&) {
        // The client is shutting down.
    } catch (...) {
        Log::CurrentException();
        OnError.Emit(std::current_exception());
    }
}

Task<> MetaStoreEventSourcingMiddleware::DoCycle() {
    const Batch batch = GroupEvents();
    co_await metaStore->StoreAsync(batch.Tasks, cancellationToken);
    eventsSent += batch.EventCount;
    // Revisions go up before any dispatch is committed, so whoever awaited one finds them current.
    // If raising throws, none of the batch is committed.
    for (const State::StoreTask& sent : batch.Tasks) {
        RaiseRevision(sent);
    }
    for (const auto& dispatch : batch.Dispatches) {
        dispatch->SetCommitted();
    }
}

bool MetaStoreEventSourcingMiddleware::IsOldestEventReady() const {
    // An event of frame 12 is ready from frame 13 on, when frame 12 can add no more. Once the
    // counter is gone the current frame reads 0, and nothing becomes ready.
    return !eventQueue.empty() && eventQueue.front().CreatedAtFrame < CurrentFrame();
}

void MetaStoreEventSourcingMiddleware::ApplyUnsent(IMutableState& replaced) const {
    const Type stateType = ClassOf(replaced);
    for (const EventWithCreatedFrame& entry : eventQueue) {
        if (const EventView event(entry.Event); event.GetStateType() == stateType) {
            event.ApplyTo(replaced);
        }
    }
}

MetaStoreEventSourcingMiddleware::Batch MetaStoreEventSourcingMiddleware::GroupEvents() {
    Batch batch;
    for (; IsOldestEventReady(); eventQueue.pop_front()) {
        const EventWithCreatedFrame& entry = eventQueue.front();
        TaskOf(EventView(entry.Event).GetStateType()).Events.push_back(entry.Event);
        ++batch.EventCount;
        // Several events may share one completion, as the init events of the start-up do; it is
        // listed once.
        if (entry.Tcs && std::ranges::find(batch.Dispatches, entry.Tcs) == batch.Dispatches.end()) {
            batch.Dispatches.push_back(entry.Tcs);
        }
    }
    for (auto& [stateType, task] : taskPool) {
        if (!task.Events.empty()) {
            // The batch gets a copy, and the pool's task is emptied to gather the events that
            // arrive during the request.
            batch.Tasks.push_back(task);
            task.Clear();
        }
    }
    return batch;
}

// A request raises each of its states by one, however many events it carried.
void MetaStoreEventSourcingMiddleware::RaiseRevision(const State::StoreTask& sent) {
    const Type stateType = sent.StateKey.StateType;
    const std::uint64_t next = sent.Revision + 1;
    State::StoreTask& task = TaskOf(stateType);
    // The notice of a later change has overtaken the response.
    if (task.Revision >= next) {
        return;
    }
    if (!serverStateRevision->TryIncreaseRevision(stateType, next)) {
        throw StateRevisionException(stateType, next);
    }
    task.Revision = next;
}

State::StoreTask& MetaStoreEventSourcingMiddleware::TaskOf(Type stateType) {
    State::StoreTask* task = taskPool.Find(stateType);
    // The queue writes only the current user's states, so the type alone identifies a task.
    return task ? *task : taskPool.Add(stateType, {.StateKey = {stateType, State::StateOwner::CurrentUser}});
}

// Components may still dispatch while the static group, and the counter with it, is being destroyed.
int MetaStoreEventSourcingMiddleware::CurrentFrame() const {
    return frameCounter ? frameCounter->GetCurrentFrame() : 0;
}

} // namespace Orvane::Services

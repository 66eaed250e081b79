/*
 * Applies events to state objects and tells subscribers, then state middlewares, about the result.
 * A dispatch is split by state type, and for each type every event passes the event middlewares
 * and is applied before anyone is told of the change. Entries are created on first use and stay
 * for the life of the store, which lets handlers read or dispatch in the middle of a dispatch.
 */
#include "core/store/store.h"

#include <algorithm>

#include "core/store/store_task_completion_source.h"
#include "platform/base/async/frame_awaitable.h"
#include "platform/base/exception.h"

namespace Orvane::inline EventSourcing {

// The signal belongs to the entry and not to the state object, so subscriptions survive an
// InitializeState.
struct Store::StoredState {
    Ref<IMutableState> State;
    std::uint64_t Revision = 0;
    Signal<IMutableState&> OnStateUpdate;
};

// The list is taken by value because a handler may change the caller's.
void IStore::Dispatch(StoreEvents events) {
    // The views point into `events`, which lives until this synchronous call returns.
    DispatchAll(std::vector<EventView>(events.begin(), events.end()), nullptr);
}

Task<> IStore::DispatchAsync(StoreEvents events) {
    // With no events no middleware would ever receive a completion source, and the task would not
    // end.
    if (events.empty()) {
        return FrameAwaitable::Completed();
    }
    const auto tcs = MakeRef<StoreTaskCompletionSource>();
    DispatchAll(std::vector<EventView>(events.begin(), events.end()), tcs);
    return tcs->GetTask();
}

Store::Store() = default;
Store::~Store() = default;

Snapshot<IMutableState> Store::GetSnapshot(Type stateType) {
    const StoredState& stored = GetOrCreate(stateType);
    return {stored.Revision, stored.State};
}

void Store::AddMiddleware(Ref<IStateMiddleware> middleware) {
    stateMiddlewares.push_back(std::move(middleware));
}

void Store::AddMiddleware(Ref<IEventMiddleware> middleware) {
    eventMiddlewares.push_back(std::move(middleware));
}

Subscription Store::Subscribe(Type stateType, StateCallback callback) {
    return GetOrCreate(stateType).OnStateUpdate.Subscribe(std::move(callback));
}

void Store::Unsubscribe(Type stateType, const StateCallback& callback) {
    GetOrCreate(stateType).OnStateUpdate.Unsubscribe(callback);
}

void Store::DispatchAll(std::span<const EventView> events, const Ref<StoreTaskCompletionSource>& tcs) {
    // Keeps the store alive if a handler drops the last other reference to it.
    const Ref<Store> running = this;
    for (auto first = events.begin(); first != events.end(); ++first) {
        const Type stateType = first->GetStateType();
        // An earlier event of the same state means that its group is done. For A1, B1, A2 the
        // order is A1, A2, tell A, B1, tell B; A2 is skipped when the outer loop reaches it.
        if (std::ranges::find(events.begin(), first, stateType, &EventView::GetStateType) != first) {
            continue;
        }
        // Handlers may make `states` grow, but each entry has its own allocation, so this
        // reference stays valid.
        StoredState& stored = GetOrCreate(stateType);
        for (const EventView& event : std::span(first, events.end())) {
            if (event.GetStateType() == stateType) {
                Apply(stored, event, tcs);
            }
        }
        TellOfChange(stored);
    }
}

Store::StoredState& Store::GetOrCreate(Type stateType) {
    const std::size_t index = stateType.Index();
    // Type indexes can leave gaps, so a slot may exist and still be null.
    if (index < states.size() && states[index]) {
        return *states[index];
    }
    const StateTraits& traits = StateTraits::Of(stateType);
    if (!traits.Create) {
        throw InvalidOperationException("State {0} has no default constructor", stateType);
    }
    auto stored = std::make_unique<StoredState>();
    stored->State = traits.Create();
    states.resize(std::max(states.size(), index + 1));
    states[index] = std::move(stored);
    return *states[index];
}

// The middlewares are walked by index, so that one added by a handler does no harm.
void Store::Apply(StoredState& stored, const EventView& event, const Ref<StoreTaskCompletionSource>& tcs) {
    for (std::size_t index = 0; index < eventMiddlewares.size(); ++index) {
        eventMiddlewares[index]->Invoke(event, tcs);
    }
    // Initializing swaps the object and sets the revision as given instead of adding one; with
    // revision 7, the next ordinary event makes it 8.
    if (const auto* initialize = event.As<IInitializeState>()) {
        stored.Revision = initialize->Revision;
        stored.State = initialize->State;
        return;
    }
    ++stored.Revision;
    // Holds the object while the event changes it, even if the entry is given another one
    // meanwhile.
    const Ref<IMutableState> state = stored.State;
    event.ApplyTo(*state);
}

// Anyone who is told may replace the state object, so each call holds the one it was given.
void Store::TellOfChange(const StoredState& stored) {
    const Ref<IMutableState> changed = stored.State;
    stored.OnStateUpdate.Emit(*changed);
    for (std::size_t index = 0; index < stateMiddlewares.size(); ++index) {
        // Read anew each round, so after a replacement the remaining middlewares get the newer
        // object.
        const Ref<IMutableState> current = stored.State;
        stateMiddlewares[index]->Invoke(*current);
    }
}

} // namespace Orvane::inline EventSourcing

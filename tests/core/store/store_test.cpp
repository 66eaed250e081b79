/*
 * Checks the event store from dispatch to notification. An event passes the event middleware,
 * raises the revision and is applied to its state; then subscribers and the state middleware hear
 * of the changed state. Recorder notes these calls from inside the store, and PurseWatcher notes
 * what reaches the components of the group. InitializeState replaces a state object as a whole,
 * whereas ordinary events change it in place. The order of the noted calls is the main thing under
 * test.
 */
#include <gmock/gmock.h>

#include "core/store/store.h"
#include "core/store/store_task_completion_source.h"
#include "platform/base/exception.h"
#include "support/container/container_test_fixture.h"

namespace Orvane {
namespace {

using testing::ElementsAre;

struct PurseState final : IStoredState {
    int Coins = 0;
};

struct DoorState final : IMutableState {
    bool IsOpen = false;
};

struct CoinsAddedEvent : StoredEventSource<PurseState> {
    int Count = 0;

    void ApplyTo(PurseState& state) const {
        // Throws before touching the state, which gives the tests an event that fails while being
        // applied.
        if (Count < 0) {
            throw ArgumentException("debt");
        }
        state.Coins += Count;
    }
};

struct DoorOpenedEvent : EventSource<DoorState> {
    void ApplyTo(DoorState& state) const { state.IsOpen = true; }
};

// Sits in the store as event and as state middleware and writes both into one list, so that their
// relative order can be compared. With Refuses set it throws before noting anything.
struct Recorder final : IEventMiddleware, IStateMiddleware {
    void Invoke(const EventView& event, const Ref<StoreTaskCompletionSource>& tcs) override {
        if (Refuses) {
            throw InvalidOperationException("refused");
        }
        Calls.push_back(event.GetType().Name());
        // DoorOpenedEvent is not a stored event, so it neither joins Kept nor replaces Pending.
        if (event.As<IStoredEvent>()) {
            Kept.push_back(event.Keep());
            Pending = tcs;
        }
    }
    void Invoke(IMutableState& state) override { Calls.push_back(ClassOf(state).Name()); }
    void OnChange(IMutableState&) { Calls.emplace_back("subscriber"); }

    std::vector<std::string> Calls;
    StoreEvents Kept;
    Ref<StoreTaskCompletionSource> Pending;
    bool Refuses = false;
};

struct PurseWatcher final : ObjectComponent {
    // Reads the state from the store and not from the event, to show that it has not been changed
    // yet.
    void OnAdding(const CoinsAddedEvent&) { Note("adding", store->Get<PurseState>()->Coins); }
    void OnDefined(const PurseState& state) { Note("defined", state.Coins); }
    void OnUndefined(const PurseState& state) {
        Note("undefined", state.Coins);
        // The action is taken out before it runs. It dispatches again and so leads back into this
        // handler, where it must not run a second time.
        std::exchange(AtUndefined, nullptr)();
    }
    void OnChanged(const StateChanged<PurseState>& change) {
        // Runs before the note, so whatever a nested dispatch causes is noted ahead of this
        // change.
        std::exchange(AtChange, nullptr)();
        Note("changed", change.State->Coins);
    }
    void Note(const char* what, int coins) { Calls.push_back(fmt::format("{} {}", what, coins)); }

    std::vector<std::string> Calls;
    Action AtChange;
    Action AtUndefined;
    Need<IStore> store;
    Optional<PurseState> purse;
    ORVANE_FIELDS(store, purse)
    ORVANE_HANDLERS(OnAdding, OnDefined, (OnUndefined, OnUndefined), OnChanged)
};

InitializeState PurseWith(int coins, std::uint64_t revision = 0) {
    const auto purse = MakeRef<PurseState>();
    purse->Coins = coins;
    return InitializeState(purse, revision);
}

struct EventStore : Testing::ContainerTest {
    EventStore() {
        store->AddMiddleware(Ref<IEventMiddleware>(recorder));
        store->AddMiddleware(Ref<IStateMiddleware>(recorder));
    }

    Ref<Recorder> recorder = MakeRef<Recorder>();
};

TEST_F(EventStore, SnapshotsTellAChangeByRevisionOrObject) {
    const Snapshot<PurseState> fresh = store->GetSnapshot<PurseState>();
    EXPECT_TRUE(fresh == store->GetSnapshot<PurseState>());
    // Asking for a state that does not exist yet creates it without telling the middleware.
    EXPECT_TRUE(recorder->Calls.empty());

    store->Dispatch(std::vector{CoinsAddedEvent{.Count = 2}, CoinsAddedEvent{.Count = 3}});
    EXPECT_EQ(store->GetSnapshot<PurseState>().Revision, 2U);

    store->Dispatch(InitializeState::Of<PurseState>());
    EXPECT_EQ(store->GetSnapshot<PurseState>().Revision, 0U);
    // Both revisions are 0 here, so the different state object is what tells the snapshots apart.
    EXPECT_FALSE(fresh == store->GetSnapshot<PurseState>());
    // The old snapshot still holds the replaced object, to which 2 and 3 were added in place.
    EXPECT_EQ(fresh->Coins, 5);
}

TEST_F(EventStore, AMixedListGoesStateByState) {
    const StateCallback callback{recorder, &Recorder::OnChange};
    store->Subscribe(StateTypeOf<PurseState>(), callback);
    store->Subscribe(StateTypeOf<PurseState>(), callback);
    // An equal callback built anew removes one of the two subscriptions, so "subscriber" appears
    // once below.
    store->Unsubscribe(StateTypeOf<PurseState>(), {recorder, &Recorder::OnChange});
    store->Dispatch(StoreEvents());
    // Both purse events are handled before the door event between them, and the purse is reported
    // once for the two.
    store->Dispatch(CoinsAddedEvent{.Count = 1}, DoorOpenedEvent{}, CoinsAddedEvent{.Count = 2});
    EXPECT_THAT(recorder->Calls, ElementsAre("CoinsAddedEvent", "CoinsAddedEvent", "subscriber", "PurseState",
                                             "DoorOpenedEvent", "DoorState"));

    store->Dispatch(recorder->Kept);
    // Kept holds the events of 1 and 2 coins; dispatching them again adds another 3.
    EXPECT_EQ(store->Get<PurseState>()->Coins, 6);
}

TEST_F(EventStore, AnAsynchronousDispatchEndsWhenItIsCommitted) {
    EXPECT_TRUE(store->DispatchAsync({}).IsCompleted());
    const Task<> committed = store->DispatchAsync({CoinsAddedEvent{.Count = 1}, DoorOpenedEvent{}});
    // The state changes at once; the task alone waits for the commit.
    EXPECT_TRUE(store->Get<DoorState>()->IsOpen);
    EXPECT_FALSE(committed.IsCompleted());
    recorder->Pending->SetCommitted();
    EXPECT_TRUE(committed.IsSucceeded());
    EXPECT_THROW(recorder->Pending->SetCommitted(), InvalidOperationException);
}

TEST_F(EventStore, AnErrorLeavesTheDispatchWhereItWas) {
    EXPECT_THROW(store->Dispatch(CoinsAddedEvent{.Count = -1}), ArgumentException);
    EXPECT_THAT(recorder->Calls, ElementsAre("CoinsAddedEvent"));
    recorder->Refuses = true;
    EXPECT_THROW(store->Dispatch(CoinsAddedEvent{.Count = 1}), InvalidOperationException);
    // The revision rises between the middleware and ApplyTo. The first dispatch got that far and
    // failed in ApplyTo, while the second was stopped by the middleware and adds nothing.
    EXPECT_EQ(store->GetSnapshot<PurseState>().Revision, 1U);
}

TEST_F(EventStore, StatesAndEventsReachTheGroup) {
    const auto watcher = Add<PurseWatcher>();
    store->Get<PurseState>();
    // Get has created the state, but the group learns of it with the first dispatch.
    EXPECT_FALSE(watcher->purse);
    store->Dispatch(CoinsAddedEvent{.Count = 1});
    store->Dispatch(CoinsAddedEvent{.Count = 1});
    store->Dispatch(PurseWith(9));
    EXPECT_THAT(watcher->Calls, ElementsAre("adding 0", "defined 1", "changed 1", "adding 1", "changed 2",
                                            "undefined 2", "defined 9", "changed 9"));
}

TEST_F(EventStore, AHandlerMayReplaceTheStateItIsToldOf) {
    const auto watcher = Add<PurseWatcher>();
    watcher->AtChange = [&] { store->Dispatch(PurseWith(2)); };
    store->Dispatch(PurseWith(1));
    // The handler of the first change dispatches 2 before it notes its own call. That is why
    // "changed 1" comes last, still with the replaced state.
    EXPECT_THAT(watcher->Calls, ElementsAre("defined 1", "undefined 1", "defined 2", "changed 2", "changed 1"));

    watcher->AtUndefined = [&] { store->Dispatch(PurseWith(4)); };
    store->Dispatch(PurseWith(3));
    // The replacement by 4 happens inside the one by 3 and must not be overwritten when the outer
    // one continues.
    EXPECT_EQ(watcher->purse->Coins, 4);
}

} // namespace
} // namespace Orvane

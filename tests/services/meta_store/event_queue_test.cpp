/*
 * Drives the client's event queue against a simulated backend and checks what each side holds
 * afterwards. Events dispatched to the store travel as Store requests, while changes made through
 * Server().Change come back as notices; the tests delay, hold, withhold or refuse messages to
 * force a particular order. A test goes online first, then lets messages move with Settle,
 * StepSeconds or StepUntil, and ExpectInStep compares client and backend. The last part plays the
 * same game with seeded random choices, so a failing run can be repeated.
 */
#include <random>

#include "core/container/static_group.h"
#include "services/contracts/meta.store.pb.h"
#include "services/meta_store/sample_states.h"
#include "state/containers/module.h"
#include "state/inventory/module.h"
#include "state/inventory/player_inventory_state.h"
#include "support/backend/wire_bytes.h"
#include "support/expected_log.h"

namespace Orvane::Services {
namespace {

using namespace Testing::Logs;
using meta::store::MetaStore;
using testing::ElementsAre;

struct EventQueue : LogsTest {};

TEST_F(EventQueue, ANewPlayersStatesAreCreatedOnTheBackendFirst) {
    // Creating the diary needs a Store request, so holding that method keeps the start pending.
    // Until it is restored, the diary stays empty and the group has no orchestrator.
    backend.Hold(MetaStore::Store);
    const Task<> startUp = BeginStartOnline();
    StepSeconds(1);
    EXPECT_TRUE(store->Get<Diary>()->Entries.empty());
    EXPECT_FALSE(group->Cast<IMetaStoreTransactionOrchestrator>());

    backend.Restore(MetaStore::Store);
    Await(startUp);
    StepSeconds(1);
    EXPECT_THAT(store->Get<Diary>()->Entries, ElementsAre(0));
    ExpectInStep<Diary>();
    ASSERT_EQ(backend.Calls(MetaStore::Store).size(), 1u);
    // The whole request is compared. The hex part holds length prefixes that cover the JSON
    // appended to it, so a change to the JSON's length changes those prefixes too.
    EXPECT_EQ(Testing::Hex(backend.Calls(MetaStore::Store)[0].Request),
              "0a 37 0a 14 0a 10 d5 b2 6c 7d b4 46 e9 43 99 8b 79 45 58 ac fc 7b 10 01 "
              "1a 1f 0a 10 5a ef 65 f5 eb 4f 7c 43 af 8e c6 43 15 7a 02 a3 12 0b " +
                  Testing::Hex(R"({"Entry":0})"));
}

TEST_F(EventQueue, AReturningPlayerGoesOnFromTheBackendsRevision) {
    // With the notices withheld, the load during start-up is the only way the client can learn of
    // entries 1 and 2.
    Server().Change(user, {Append<Diary>(1)}, Testing::BackendMetaStore::Notice::Withheld);
    Server().Change(user, {Append<Diary>(2)}, Testing::BackendMetaStore::Notice::Withheld);
    StartOnline();
    // The diary already exists, so the start has nothing to create.
    EXPECT_TRUE(backend.Calls(MetaStore::Store).empty());

    store->Dispatch(Append<Diary>(3));
    Settle();
    EXPECT_THAT(store->Get<Diary>()->Entries, ElementsAre(1, 2, 3));
    // Two changes by the backend and one by the client make revision 3. Had the client counted
    // from zero, its store would have been refused.
    EXPECT_EQ(KnownRevision<Diary>(), 3u);
    ExpectInStep<Diary>();
}

TEST_F(EventQueue, ANoticeDuringStartUpIsNeitherMissedNorOverwritten) {
    Server().Change(user, {Append<Ledger>(1)}, Testing::BackendMetaStore::Notice::Withheld);
    // The requests arrive at once but their answers take a second, which leaves time for a notice
    // to pass them.
    backend.Delay(MetaStore::Load, 0, 1);
    backend.Delay(MetaStore::Store, 0, 1);
    const Task<> startUp = BeginStartOnline();

    // One notice overtakes the answer to the load, and one the answer to the diary's creation.
    StepUntil([&] { return !backend.Calls(MetaStore::Load).empty(); });
    StepSeconds(0.5);
    Server().Change(user, {Append<Ledger>(2)});
    // Once something is stored, the diary's creation has reached the backend, so entry 3 is sure
    // to come after entry 0.
    StepUntil([&] { return !Server().Stored.empty(); });
    Server().Change(user, {Append<Diary>(3)});
    Await(startUp);
    ExpectInStep<Ledger>();
    ExpectInStep<Diary>();

    Await(store->DispatchAsync({Append<Ledger>(4), Append<Diary>(5)}));
    // Neither list has a gap or a repeat: the ledger has 1 from the load, 2 from the notice and 4
    // from the client; the diary has 0 from its creation, then 3 and 5.
    EXPECT_THAT(store->Get<Ledger>()->Entries, ElementsAre(1, 2, 4));
    EXPECT_THAT(store->Get<Diary>()->Entries, ElementsAre(0, 3, 5));
}

// A friend's request may create the player's state on the backend while the player's states are loading: the start
// takes the state as the notice brings it instead of creating it a second time, against a revision that is gone.
TEST_F(EventQueue, AStateThatAnotherCreatesWhileTheStatesLoadIsNotCreatedAgain) {
    backend.Delay(MetaStore::Load, 0, 1);
    const Task<> startUp = BeginStartOnline();
    StepUntil([&] { return !backend.Calls(MetaStore::Load).empty(); });
    StepSeconds(0.5);
    Server().Change(user, {Append<Diary>(3)});
    Await(startUp);
    StepSeconds(1);
    // Stored holds what arrived in Store requests and not what Change did, so entry 3 leaves it
    // empty and a creation would show.
    EXPECT_TRUE(Server().Stored.empty()) << "the diary was created a second time";
    EXPECT_THAT(store->Get<Diary>()->Entries, ElementsAre(3));
    ExpectInStep<Diary>();

    // This store is accepted only if the client took over the revision along with the state from
    // the notice.
    Await(store->DispatchAsync({Append<Diary>(5)}));
    EXPECT_THAT(store->Get<Diary>()->Entries, ElementsAre(3, 5));
    ExpectInStep<Diary>();
}

TEST_F(EventQueue, TheEventsOfAFrameTravelInOneRequestWithOneTaskPerState) {
    StartOnline();
    store->Dispatch(InitializeState::Of<LastSeen>());
    const Task<> stored = store->DispatchAsync({Append<Diary>(1), Append<Ledger>(2), Append<Diary>(3)});
    store->Dispatch(Append<Ledger>(4));
    // Three awaited events and the ledger's later one make four. Initialising LastSeen is not
    // counted as queued, and it adds no value to the request either.
    EXPECT_EQ(eventQueue->EventsQueued() - eventQueue->EventsSent(), 4);
    Await(stored);

    // The first call created the diary at the start, the second carried the whole frame. The two
    // ledger events went as one value, so the ledger's revision rises by one and not by two.
    EXPECT_EQ(backend.Calls(MetaStore::Store).size(), 2u);
    EXPECT_EQ(backend.LastRequest(MetaStore::Store).values_size(), 2);
    EXPECT_EQ(KnownRevision<Ledger>(), 1u);
    ExpectInStep<Diary>();
    ExpectInStep<Ledger>();
}

TEST_F(EventQueue, TheInventoryAndItsNestedEventsTravelBothWays) {
    // The modules are registered before going online so that the inventory's types, including the
    // nested container events, are known when states are loaded and events written.
    TypeRegistry::AddModule("orvane.state.containers", &State::RegisterContainerStateTypes);
    TypeRegistry::AddModule("orvane.state.inventory", &State::RegisterInventoryStateTypes);
    StartOnline();
    const State::Item sword{.Id = Core::ItemId(7), .Count = 1, .Durability = 0.3f};
    store->Dispatch(
        State::PlayerPocketsStateChangedEvent{.ContainerEvent = State::ItemMovedEvent{.SlotId = 2, .Item = sword}});
    Settle();
    // A nested event is written as a pair of type GUID and body, which lets the reader choose the
    // concrete event type.
    EXPECT_THAT(backend.LastRequest(MetaStore::Store).values(0).events(0).json(),
                testing::StartsWith(R"({"ContainerEvent":["e38945a0-82bf-4545-9dbc-566a041da076",{"SlotId":2,)"));

    // The backend adds 4 to the one sword the client placed in slot 2, so the client must end with
    // 5 there.
    Server().Change(user, {State::PlayerPocketsStateChangedEvent{
                              .ContainerEvent = State::ItemCountChangedEvent{.SlotId = 2, .Delta = 4}}});
    Settle();
    const auto inventory = store->Get<State::PlayerInventoryState>();
    EXPECT_EQ(inventory->Pockets.Items.at(2)->Count, 5u);
    EXPECT_EQ(inventory->Pockets, Server().Get<State::PlayerInventoryState>(user)->Pockets);
    EXPECT_EQ(inventory->Preset, Server().Get<State::PlayerInventoryState>(user)->Preset);
}

TEST_F(EventQueue, ANoticeIsCopiedIntoTheSameObjectUnlessItIsOld) {
    StartOnline();
    const Snapshot<Diary> before = store->GetSnapshot<Diary>();
    Server().Change(user, {Append<Diary>(5)});
    Settle();
    // The snapshot was taken before the change and still shows entry 5, because the notice is
    // copied into the object it refers to. Its revision is a plain value and stays one behind.
    EXPECT_THAT(before->Entries, ElementsAre(0, 5));
    EXPECT_EQ(store->GetSnapshot<Diary>(), (Snapshot<Diary>{before.Revision + 1, before.State}));

    // Creation and one change have brought the diary to revision 2, so a notice with revision 2
    // brings nothing new. If it were applied, Entries would become just 9.
    const Testing::ExpectedLog skipped(LogLevel::Warning, "Skip notification for state 'LogState<0>' with revision 2");
    backend.Get<Testing::BackendNotifications>().Send(
        user, Guid::Parse("E3075140-A60F-4F1A-A7F8-CC33B8EE9BB4"),
        R"({"state":["7d6cb2d5-46b4-43e9-998b-794558acfc7b",{"Entries":[9]}],"revision":2})");
    Settle();
    ExpectInStep<Diary>();
}

TEST_F(EventQueue, ANoticeThatOvertakesTheResponseDoesNotPutTheClientAhead) {
    StartOnline();
    backend.Delay(MetaStore::Store, 0, 1);
    store->Dispatch(Append<Diary>(1));
    // Two stored events are the creation and entry 1. Entry 2 is therefore added on top of entry
    // 1, and its notice arrives before the delayed answer to the client's own store.
    StepUntil([&] { return Server().Stored.size() == 2; });
    Server().Change(user, {Append<Diary>(2)});
    Settle();
    ExpectInStep<Diary>();

    // These steps expose a wrong revision. If the late answer were counted on top of the notice,
    // the client would be one ahead and would skip entry 3 as old or have entry 4 refused.
    Server().Change(user, {Append<Diary>(3)});
    Settle();
    store->Dispatch(Append<Diary>(4));
    Settle();
    EXPECT_THAT(store->Get<Diary>()->Entries, ElementsAre(0, 1, 2, 3, 4));
    ExpectInStep<Diary>();
}

TEST_F(EventQueue, ARefusedStoreIsFatalAndNothingMoreIsSent) {
    StartOnline();
    const Testing::ExpectedLog refused(LogLevel::Error, "GrpcValidationException: 4000");
    // The withheld change leaves the client's revision one behind, so its next diary event is
    // refused as a mismatch.
    Server().Change(user, {Append<Diary>(1)}, Testing::BackendMetaStore::Notice::Withheld);
    const Task<> stored = store->DispatchAsync({Append<Diary>(2)});
    StepSeconds(1);
    // The ledger's revision is still right, yet this event must not leave the client: the call
    // count stays at two, the creation and the refused store.
    store->Dispatch(Append<Ledger>(3));
    StepSeconds(1);

    ASSERT_EQ(fatalErrors->Reported.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(fatalErrors->Reported[0]), GrpcValidationException);
    EXPECT_EQ(backend.Calls(MetaStore::Store).size(), 2u);
    // The caller's task stays open; the failure is reported through fatalErrors instead.
    EXPECT_FALSE(stored.IsCompleted());
}

TEST_F(EventQueue, ABackendThatDiesMidRequestIsFatalToo) {
    StartOnline();
    const Testing::ExpectedLog unavailable(LogLevel::Error, "Unavailable");
    // The held request is still unanswered when the backend stops, so the failure hits a call in
    // flight and not a new one.
    backend.Hold(MetaStore::Store);
    store->Dispatch(Append<Diary>(1));
    StepUntil([&] { return backend.Calls(MetaStore::Store).size() == 2; });
    backend.Stop();
    StepUntil([&] { return !fatalErrors->Reported.empty(); });
}

TEST_F(EventQueue, ARestartEndsEveryLoopAndFreesTheServices) {
    StartOnline();
    backend.Hold(MetaStore::Store);
    const Task<> stored = store->DispatchAsync({Append<Diary>(1)});
    StepUntil([&] { return backend.Calls(MetaStore::Store).size() == 2; });
    // The handles observe the services without keeping them alive. The fixture's own references
    // are dropped next, since any one left would keep its service from being freed.
    const Handle<Object> services[]{eventQueue, orchestrator, group->Cast<Model::INotificationService>()};
    eventQueue = nullptr;
    orchestrator = nullptr;
    store = nullptr;

    StaticGroup::CleanUp();
    StepSeconds(3);
    EXPECT_EQ(GrpcChannel::CallsInFlight(), 0);
    EXPECT_TRUE(std::ranges::none_of(services, [](const Handle<Object>& service) { return service.Get(); }));
    EXPECT_TRUE(fatalErrors->Reported.empty());
    // The store was never answered, so its task may have failed or still be open, but it must not
    // report success.
    EXPECT_FALSE(stored.IsSucceeded());
}

// Events, commands and changes of the backend's own, with every message delayed at random. The protocol cannot merge,
// so neither side changes a state while a change of the other is on its way.
class RandomPlay : public LogsTest, public testing::WithParamInterface<std::uint32_t> {
public:
    // Makes at most one move on one log. Choices 0 to 5 dispatch, 6 changes the backend, 7 starts
    // a transaction, and 8 to 23 do nothing, which gives messages time to arrive. Equal lengths
    // let either side move. After a dispatch the client's list is longer, so the client may go on
    // while the backend waits, and the other way round. A running command blocks dispatches to
    // both logs, because it changes both on the backend.
    template <class Log>
    void Play(int choice) {
        const auto& local = store->Get<Log>()->Entries;
        const auto& remote = Server().template Get<Log>(user)->Entries;
        const bool backendHasAll = local.size() <= remote.size();
        const bool clientHasAll = remote.size() <= local.size();
        if (choice < 6 && clientHasAll && commandsRunning == 0) {
            // emplace_back returns the new element, so the number noted for the final comparison
            // is the one dispatched. The backend's own changes are not noted, as they never enter
            // Stored.
            store->Dispatch(Append<Log>(dispatched.emplace_back(++lastEntry)));
        } else if (choice == 6 && backendHasAll) {
            Server().Change(user, {Append<Log>(++lastEntry)});
        } else if (choice == 7 && transactions.size() < 25) {
            transactions.push_back(orchestrator->ProcessTransactionAsync<bool>(
                [this] { return Command(); }, [](bool) { return true; }, StateTypes<Diary, Ledger>()));
        }
    }

    // The count rises before the call and falls when the answer arrives, so Play sees a command as
    // running for the whole time in which the backend may change the logs.
    Task<bool> Command() {
        ++commandsRunning;
        const CompletionSource<bool> answered;
        connector->Call(CommandMethod).OnCompleted([this, answered] {
            --commandsRunning;
            answered.SetResult(true);
        });
        return answered.GetTask();
    }

    static constexpr UnaryMethod<meta::store::common::Empty, meta::store::common::Empty> CommandMethod{
        "/test.Logs/Append"};

    // Starts with 0 because the diary's creation stores that entry without a move by Play.
    // lastEntry is shared by both logs and all moves, so each later number stands for exactly one
    // event.
    std::vector<int> dispatched{0};
    std::vector<Task<bool>> transactions;
    int lastEntry = 0;
    int commandsRunning = 0;
};

TEST_P(RandomPlay, EndsWithEqualStatesAndEveryEventStoredOnce) {
    StartOnline();
    // Delays begin only after the start, so the random part opens with both sides in step.
    backend.DelayRandomly(GetParam(), 0.25);
    backend.Serve(CommandMethod, [this](const auto& empty, const Testing::BackendCall&) {
        Server().Change(user, {Append<Diary>(++lastEntry), Append<Ledger>(++lastEntry)});
        return empty;
    });

    std::mt19937 random(GetParam());
    for (int step = 0; step < 400; ++step) {
        // One seed drives both the delays and the moves. The log is picked by a second draw,
        // independent of the choice; 400 steps of 0.05 seconds give 20 seconds of play.
        const int choice = static_cast<int>(random() % 24);
        random() % 2 == 0 ? Play<Diary>(choice) : Play<Ledger>(choice);
        StepSeconds(0.05);
    }
    // Transactions come first, since a command that is still waiting can change both logs after
    // the queue has gone quiet.
    std::ranges::for_each(transactions, Await<bool>);
    Settle();

    ExpectInStep<Diary>();
    ExpectInStep<Ledger>();
    std::vector<int> stored;
    for (const StoreEvent& event : Server().Stored) {
        stored.push_back(event.As<Appended<Diary>>() ? event.As<Appended<Diary>>()->Entry
                                                     : event.As<Appended<Ledger>>()->Entry);
    }
    // Order is left open, but a lost event or one stored twice makes the lists differ. The size
    // check below keeps a run in which hardly anything was dispatched from passing.
    EXPECT_THAT(stored, testing::UnorderedElementsAreArray(dispatched));
    EXPECT_GT(dispatched.size(), 20u);
    EXPECT_EQ(backend.Calls(CommandMethod).size(), transactions.size());
}

// The end of Range is exclusive, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(1u, 7u));

} // namespace
} // namespace Orvane::Services

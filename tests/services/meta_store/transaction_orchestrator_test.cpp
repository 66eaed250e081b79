#include "platform/base/async/completion_source.h"
#include "platform/base/async/frame_awaitable.h"
#include "platform/base/clock.h"
#include "services/contracts/meta.store.pb.h"
#include "services/meta_store/sample_states.h"
#include "support/expected_log.h"

namespace Orvane::Services {
namespace {

using namespace Testing::Logs;
using meta::store::MetaStore;
using testing::ElementsAre;
using Notice = Testing::BackendMetaStore::Notice;

struct Transactions : LogsTest {
    Transactions() {
        StartOnline();
        start = Clock::RealTime();
    }

    // A command that succeeds with a positive result.
    Task<int> Run(std::function<int()> command) {
        return orchestrator->ProcessTransactionAsync<int>([command] { return FrameAwaitable::FromResult(command()); },
                                                          [](int result) { return result > 0; },
                                                          StateTypes<Diary, Ledger>());
    }

    float Elapsed() const { return Clock::RealTime() - start; }
    std::size_t Reloads() const { return backend.Calls(MetaStore::Load).size() - 1; }

    float start = 0;
};

TEST_F(Transactions, ACommandWaitsForTheQueueAndItsCallerForTheNotice) {
    backend.Delay(MetaStore::Store, 1);
    store->Dispatch(Append<Diary>(1));
    const auto transaction = Run([&] { return static_cast<int>(Server().Get<Diary>(user)->Entries.size()); });
    StepSeconds(2);
    EXPECT_FALSE(transaction.IsCompleted());

    Server().Change(user, {Append<Diary>(2)});
    EXPECT_EQ(Await(transaction), 2);
    EXPECT_THAT(store->Get<Diary>()->Entries, ElementsAre(0, 1, 2));
    EXPECT_NEAR(Elapsed(), 2.1, 0.07);
    EXPECT_EQ(Reloads(), 1u) << "the ledger, which no notice told of, was not loaded";
}

// The backend tells of each state that a command changed apart, and the notices after the first can come later than
// the caller goes on: a screen would count from the old holdings. Those states are loaded first; a state that a notice
// told of is not.
TEST_F(Transactions, AChangedStateThatNoNoticeHasToldOfIsLoadedBeforeTheCallerGoesOn) {
    const auto transaction = Run([&] {
        Server().Change(user, {Append<Diary>(1)});
        Server().Change(user, {Append<Ledger>(2)}, Notice::Withheld);
        return 1;
    });
    EXPECT_EQ(Await(transaction), 1);
    EXPECT_LT(Elapsed(), 1);
    EXPECT_THAT(store->Get<Ledger>()->Entries, ElementsAre(2)) << "the caller goes on with the old ledger";
    EXPECT_EQ(Reloads(), 1u);
    EXPECT_EQ(backend.LastRequest(MetaStore::Load).values_size(), 1) << "the diary, told of, was loaded again";
    ExpectInStep<Diary>();
    ExpectInStep<Ledger>();

    Await(Run([&] {
        Server().Change(user, {Append<Diary>(3)});
        Server().Change(user, {Append<Ledger>(4)});
        return 1;
    }));
    EXPECT_EQ(Reloads(), 1u) << "states that their notices told of were loaded";
    ExpectInStep<Ledger>();
}

TEST_F(Transactions, WithoutANoticeThatCountsTheStatesAreReloadedAfterTenSeconds) {
    const Testing::ExpectedLog skipped(LogLevel::Warning, "LogState<0>' with revision 1, serverStateRevision");
    Await(Run([&] {
        Server().Change(user, {Append<Ledger>(1)}, Notice::Withheld);
        Server().Change(user, {Append<LastSeen>(2)});
        return 1;
    }));
    EXPECT_NEAR(Elapsed(), 10.1, 0.1);
    EXPECT_EQ(Reloads(), 1u);

    store->Dispatch(Append<Ledger>(3));
    Settle();
    EXPECT_THAT(store->Get<Ledger>()->Entries, ElementsAre(1, 3));
    ExpectInStep<Ledger>();
}

TEST_F(Transactions, TheNextStartsWhenTheLastHasReturnedInWhateverWay) {
    const auto succeeding = Run([] { return 1; });
    succeeding.OnCompleted([&] { store->Dispatch(Append<Ledger>(1)); });
    const auto throwing = Run([&]() -> int { throw Exception(std::to_string(Server().Revision<Ledger>(user))); });
    const auto refused = Run([] { return -1; });
    StepSeconds(1);
    EXPECT_FALSE(throwing.IsCompleted());

    Server().Change(user, {Append<Diary>(1)});
    EXPECT_EQ(Await(refused), -1);
    EXPECT_THAT([&] { throwing.Result(); }, testing::ThrowsMessage<Exception>("1"));
    EXPECT_LT(Elapsed(), 2);
}

// While a command runs on the backend, the client goes on dispatching, here to the very state that the command changes.
// Those events wait until the command's change is known and then go out on top of it: not refused for the revision that
// they would have carried, and not lost on the client when the notice replaces the state.
TEST_F(Transactions, WhatTheClientDispatchesMeanwhileGoesOutOnTopOfTheCommandsChange) {
    backend.Delay(MetaStore::Store, 1);
    const CompletionSource<int> answer;
    const auto transaction = orchestrator->ProcessTransactionAsync<int>(
        [answer] { return answer.GetTask(); }, [](int result) { return result > 0; }, StateTypes<Ledger>());
    StepFrames(2);
    store->Dispatch(Append<Ledger>(1));
    StepSeconds(0.5);
    Server().Change(user, {Append<Ledger>(2)});
    StepSeconds(0.5);
    answer.SetResult(1);
    EXPECT_EQ(Await(transaction), 1);
    Settle();

    EXPECT_TRUE(fatalErrors->Reported.empty());
    EXPECT_THAT(Server().Get<Ledger>(user)->Entries, ElementsAre(2, 1));
    ExpectInStep<Ledger>();
}

TEST_F(Transactions, ShuttingDownEndsBothWaitsWithoutAFailure) {
    const auto waitingForNotice = Run([] { return 5; });
    backend.Hold(MetaStore::Store);
    store->Dispatch(Append<Diary>(1));
    const auto waitingForQueue = Run([]() -> int { throw Exception("The command must not run"); });
    StepSeconds(1);

    group->Cast<IDIDestroyTokenSource>()->Source().Cancel();
    EXPECT_EQ(Await(waitingForNotice), 5);
    EXPECT_EQ(Await(waitingForQueue), 0);
    EXPECT_EQ(Reloads(), 0u);
}

} // namespace
} // namespace Orvane::Services

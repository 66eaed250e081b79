/*
 * Tests loading, storing and subscribing to the states of a given player, and the repeating of
 * refused stores. All tests but the last go online and judge the services by their results and by
 * the requests the backend recorded. The last one installs the package for local play and expects
 * the same kinds of call to finish at once. A second registered user, the companion, owns most of
 * the states involved, and two watchers show which listeners are told of a change.
 */
#include "services/contracts/meta.store.pb.h"
#include "services/meta_store/meta_store_activators.h"
#include "services/meta_store/meta_store_service_stub.h"
#include "services/meta_store/request_utils.h"
#include "services/meta_store/sample_states.h"
#include "support/expected_log.h"

namespace Orvane::Services {
namespace {

using namespace Testing::Logs;
using meta::store::MetaStore;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Notes the last entry of every diary it is told of.
struct Watcher final : Object {
    // Expects a diary with at least one entry. The tests therefore change only diaries while a
    // watcher is subscribed, even where it also listens to the ledger.
    Task<> OnChange(Core::UserId, Ref<IStoredState> state) {
        Seen.push_back(state.As<Diary>()->Entries.back());
        return {};
    }

    // Each call builds a new listener, but two from the same watcher count as equal, so one can be
    // removed with another.
    ISubscribeService::OnStateChange Listener() { return {this, &Watcher::OnChange}; }

    std::vector<int> Seen;
};

struct MetaStoreService : LogsTest {
    State::IMetaStoreService& Service() { return *group->Cast<State::IMetaStoreService>(); }
    ISubscribeService& Subscriptions() { return *group->Cast<ISubscribeService>(); }

    Core::UserId companion = users.Register();
    Watcher first;
    Watcher second;
};

TEST_F(MetaStoreService, LoadsAndStoresForAnotherPlayer) {
    StartOnline();
    // Revision 0 fits a state that does not exist yet. The companion's diary is never created, so
    // the load below returns it empty beside the ledger.
    Await(State::StoreForUser(Service(), companion, 0, Append<Ledger>(4), {}));
    const auto [diary, ledger] = Await(State::LoadStatesForUser<Diary, Ledger>(Service(), companion, {}));
    EXPECT_FALSE(diary);
    EXPECT_THAT(ledger->Entries, ElementsAre(4));
    EXPECT_FALSE(backend.LastRequest(MetaStore::Load).values(0).has_current());
}

TEST_F(MetaStoreService, AnAnswerThatIsNotWhatWasAskedForFailsTheLoad) {
    StartOnline();
    // Builds an answer that would be accepted and lets spoil change a single field, so each
    // failure can be put down to that field.
    const auto loadWith = [&](const std::function<void(meta::store::common::Snapshot&)>& spoil) {
        meta::store::common::Snapshots answer;
        auto& snapshot = *answer.add_values();
        snapshot.set_statetypeguid(TypeRegistry::GuidOf(TypeId<Diary>())->ToByteString());
        snapshot.set_userguid(companion.Guid.ToByteString());
        snapshot.set_state("{}");
        spoil(snapshot);
        backend.Answer(MetaStore::Load, answer);
        return Await(State::LoadStatesForUser(Service(), companion, {}, StateTypes<Diary>())).at(0);
    };
    const Testing::ExpectedLog unreadable(LogLevel::Error, "Could Not Deserialize State:\n{\"Entries\":");
    EXPECT_THROW(loadWith([](auto& snapshot) { snapshot.set_state("{\"Entries\":"); }), JsonException);
    EXPECT_THROW(loadWith([](auto& snapshot) { snapshot.set_statetypeguid(Guid::New().ToByteString()); }),
                 KeyNotFoundException);
    EXPECT_THROW(loadWith([](auto& snapshot) { snapshot.set_userguid("short"); }), ArgumentException);
    // A state of JSON null is not an error: the load succeeds and its entry has no value.
    EXPECT_FALSE(loadWith([](auto& snapshot) { snapshot.set_state("null"); }).Value);
}

TEST_F(MetaStoreService, OnlyARevisionMismatchIsRepeated) {
    StartOnline();
    // Each case gives the error text, how many stores fail, the runs expected and whether the last
    // succeeds. The limit of 3 includes the first run: two mismatches leave a third run that
    // succeeds, three use up the limit. Another code, or text that is no number, ends it after one
    // run. The runs use up all the failures set, so none carries over to the next case.
    const std::tuple<std::string, int, int, bool> cases[]{
        {"4000", 2, 3, true}, {"4000", 3, 3, false}, {"2002", 1, 1, false}, {"no number", 1, 1, false}};
    for (const auto& [code, failures, expectedRuns, succeeds] : cases) {
        backend.Fail(MetaStore::Store, StatusCode::InvalidArgument, code, failures);
        int runs = 0;
        const auto operation = [&] {
            ++runs;
            return Service().StoreAsync({}, {});
        };
        const Task<> repeated = RequestUtils::RepeatWhileRevisionMismatch(operation, 3);
        StepUntil([&] { return repeated.IsCompleted(); });
        EXPECT_EQ(!repeated.Error(), succeeds);
        EXPECT_EQ(runs, expectedRuns);
    }
}

TEST_F(MetaStoreService, ListenersOfOneStateShareOneSubscription) {
    StartOnline();
    Await(Subscriptions().SubscribeAsync(companion, StateTypes<Diary>(), first.Listener()));
    Await(Subscriptions().SubscribeAsync(companion, StateTypes<Diary>(), first.Listener()));
    Await(Subscriptions().SubscribeAsync(companion, StateTypes<Diary, Ledger>(), second.Listener()));
    // Three subscriptions cause two requests. The repeat by the first watcher adds nothing, and
    // the second watcher's asks only for the ledger, as the diary is already subscribed.
    EXPECT_EQ(backend.Calls(MetaStore::Subscribe).size(), 2u);
    EXPECT_EQ(backend.LastRequest(MetaStore::Subscribe).states_size(), 1);

    // Withheld does not keep the change from subscribers: both watchers still note it. The first
    // notes it once although it subscribed twice.
    Server().Change(companion, {Append<Diary>(1)}, Testing::BackendMetaStore::Notice::Withheld);
    Settle();
    // One removal is enough despite the double subscription. The second watcher still needs the
    // diary, so the backend is not told to stop.
    Await(Subscriptions().UnSubscribeAsync(companion, StateTypes<Diary>(), first.Listener()));
    EXPECT_TRUE(backend.Calls(MetaStore::Unsubscribe).empty());
    Server().Change(companion, {Append<Diary>(2)}, Testing::BackendMetaStore::Notice::Withheld);
    Settle();
    EXPECT_THAT(first.Seen, ElementsAre(1));
    EXPECT_THAT(second.Seen, ElementsAre(1, 2));

    const auto leave = [&](Watcher& watcher) {
        Await(Subscriptions().UnSubscribeAsync(companion, StateTypes<Diary, Ledger>(), watcher.Listener()));
    };
    // The subscription still exists for the second watcher, so the error concerns the listener.
    // Once the second has left as well, the subscription itself is gone and the message differs.
    EXPECT_THAT([&] { leave(first); }, ThrowsMessage<InvalidOperationException>(HasSubstr("was not subscribed")));
    leave(second);
    EXPECT_EQ(backend.LastRequest(MetaStore::Unsubscribe).typeguids_size(), 2);
    EXPECT_THAT([&] { leave(second); }, ThrowsMessage<InvalidOperationException>(HasSubstr("non-existent")));
    EXPECT_THROW(Await(Subscriptions().SubscribeAsync(companion, {}, nullptr)), ArgumentNullException);
    EXPECT_THROW(Await(Subscriptions().SubscribeAsync(companion, {TypeId<int>()}, first.Listener())),
                 ArgumentException);
}

TEST_F(MetaStoreService, AFailedSubscriptionIsRequestedAgainByTheNext) {
    StartOnline();
    backend.Fail(MetaStore::Subscribe, StatusCode::NotFound, {}, 1);
    // The call throws but its listener stays registered. The second subscription repeats the
    // request, and its success serves both watchers, so the first notes entry 1 without
    // subscribing again.
    EXPECT_THROW(Await(Subscriptions().SubscribeAsync(companion, StateTypes<Diary>(), first.Listener())), RpcException);
    Await(Subscriptions().SubscribeAsync(companion, StateTypes<Diary>(), second.Listener()));

    Server().Change(companion, {Append<Diary>(1)}, Testing::BackendMetaStore::Notice::Withheld);
    Settle();
    EXPECT_THAT(first.Seen, ElementsAre(1));
    EXPECT_THAT(second.Seen, ElementsAre(1));
}

TEST_F(MetaStoreService, LocalPlayCreatesTheStatesAndWaitsForNothing) {
    DefineNew<AnonymousConnector>();
    Install([&](DependencyTree& tree) { tree.Register(Add<MetaStorePackageActivator>()); });
    // Nothing is awaited or stepped before this check, so the task must already be complete when
    // DispatchAsync returns.
    EXPECT_TRUE(store->DispatchAsync({Append<Diary>(1), Append<Diary>(2)}).IsSucceeded());
    EXPECT_THAT(store->Get<Diary>()->Entries, ElementsAre(0, 1, 2));
    EXPECT_FALSE(group->Cast<ServerStateRevisions>());

    const CompletionSource<int> command;
    // The transaction waits for nothing but the command: setting the command's result is enough
    // for Result to be read on the next line.
    const auto transaction = group->Cast<IMetaStoreTransactionOrchestrator>()->ProcessTransactionAsync<int>(
        [&] { return command.GetTask(); }, nullptr);
    command.SetResult(3);
    EXPECT_EQ(transaction.Result(), 3);

    Subscriptions().SubscribeAsync(companion, StateTypes<Diary>(), first.Listener());
    // Setting the companion's state tells the listener at once, and it notes 2, the diary's last
    // entry. The player's own id was given no state here, so the OrDefault load below returns
    // nothing for it.
    group->Cast<MetaStoreServiceStub>()->SetUserState(companion, store->Get<Diary>());
    EXPECT_THAT(first.Seen, ElementsAre(2));
    EXPECT_EQ(State::LoadStatesForUser<Diary>(Service(), companion, {}).Result(), store->Get<Diary>());
    EXPECT_FALSE(State::LoadStatesForUserOrDefault<Diary>(Service(), user, {}).Result());
}

} // namespace
} // namespace Orvane::Services

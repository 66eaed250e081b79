/*
 * Checks how another player's data is kept in the store on behalf of holders, which are told apart
 * by type. A new holder loads the data, a repeated one is turned down, and the backend
 * subscription is opened once and closed when the last holder leaves. The fixture registers the
 * state types, goes online, names the other user on the server and then builds the service. Reads
 * go through GetOrDefault, which also answers for a player the store does not have.
 */
#include <gtest/gtest.h>

#include "model/another_users/another_users_state.h"
#include "services/another_users/another_users_data_service.h"
#include "services/contracts/meta.store.pb.h"
#include "state/classes/module.h"
#include "state/classes/player_class_state.h"
#include "state/maze/module.h"
#include "state/player/last_online_time_state.h"
#include "state/player/module.h"
#include "state/player/player_state.h"
#include "support/backend/online_store_test_fixture.h"

namespace Orvane::Services {
namespace {

using meta::store::MetaStore;
using Model::AnotherUsersState;
using Model::AnotherUsersStateExtension::GetOrDefault;

// Both are empty because only their type ids are used, as the keys of the holders.
struct FirstHolder {};
struct SecondHolder {};

struct AnotherUsersData : Testing::OnlineStoreTest {
    AnotherUsersData() {
        TypeRegistry::AddModule("orvane.state.player", &State::RegisterPlayerStateTypes);
        TypeRegistry::AddModule("orvane.state.classes", &State::RegisterClassStateTypes);
        TypeRegistry::AddModule("orvane.state.maze", &State::RegisterMazeStateTypes);
        StartOnline();
        Server().Change(other, {State::NameChangedEvent{.Name = "Ysolde"}},
                        Testing::BackendMetaStore::Notice::Withheld);
        service = Build<AnotherUsersDataService>(CancellationToken());
    }

    bool Add(Type source) { return Await(service->TryAdd(other, Types(), source)); }
    bool Remove(Type source) { return Await(service->Remove(other, Types(), source)); }
    static const std::vector<Type>& Types() { return Model::AnotherUsersStateExtension::StateTypes(); }
    std::uint64_t Revision() const {
        return GetOrDefault<State::PlayerState>(store->Get<AnotherUsersState>().Get(), other).Revision;
    }

    // Initialised before the constructor body, which needs the id for its first change. The
    // service is built in the body, once the store is online.
    const Core::UserId other = users.Register();
    Ref<AnotherUsersDataService> service;
};

TEST_F(AnotherUsersData, HoldersShareOneSubscriptionAndTheLastTakesTheDataAway) {
    EXPECT_TRUE(Add(TypeId<FirstHolder>()));
    EXPECT_FALSE(Add(TypeId<FirstHolder>())) << "held already";
    EXPECT_EQ(GetOrDefault<State::PlayerState>(store->Get<AnotherUsersState>().Get(), other)->Name, "Ysolde");
    const std::uint64_t loaded = Revision();

    EXPECT_TRUE(Add(TypeId<SecondHolder>()));
    EXPECT_EQ(Revision(), loaded + 1) << "loaded again for the new holder";
    EXPECT_EQ(backend.Calls(MetaStore::Subscribe).size(), 1u);

    Server().Change(other, {State::NameChangedEvent{.Name = "Ysolde the Grey"}},
                    Testing::BackendMetaStore::Notice::Withheld);
    // No holder is added between the change and the check, so the new name has to arrive through
    // the subscription already open.
    Settle();
    EXPECT_EQ(GetOrDefault<State::PlayerState>(store->Get<AnotherUsersState>().Get(), other)->Name, "Ysolde the Grey");

    // Remove tells whether the holder was registered, not whether the data went away: the user
    // stays as long as SecondHolder does.
    EXPECT_TRUE(Remove(TypeId<FirstHolder>()));
    EXPECT_FALSE(Remove(TypeId<FirstHolder>()));
    EXPECT_TRUE(service->HasUser(other));
    EXPECT_TRUE(backend.Calls(MetaStore::Unsubscribe).empty());

    EXPECT_TRUE(Remove(TypeId<SecondHolder>()));
    EXPECT_FALSE(service->HasUser(other));
    EXPECT_FALSE(store->Get<AnotherUsersState>()->Data.Find(other));
    EXPECT_EQ(backend.Calls(MetaStore::Unsubscribe).size(), 1u);
}

// The other user has a name on the server, but no holder asked for the data here, so the store has
// no entry and the defaults show, at revision 0.
TEST_F(AnotherUsersData, APlayerWithoutDataReadsAsTheDefaults) {
    const Ref<AnotherUsersState> state = store->Get<AnotherUsersState>();
    const auto name = GetOrDefault<State::PlayerState>(state.Get(), other);
    const auto classes = GetOrDefault<State::PlayerClassState>(state.Get(), other);
    const auto online = GetOrDefault<State::LastOnlineTimeState>(state.Get(), other);
    EXPECT_EQ(name.Revision, 0u);
    EXPECT_EQ(name->Name, "");
    // The default state must list its own current class in both maps, with level and rank starting
    // at 1.
    EXPECT_EQ(classes->ClassLevels.At(classes->CurrentClassId), 1);
    EXPECT_EQ(classes->ClassRanks.At(classes->CurrentClassId), 1);
    // The current time is taken after the default was made, so the comparison holds even for a
    // default of exactly 30 days ago.
    EXPECT_LE(online->LastOnlineTime, DateTime::UtcNow() - TimeSpan::FromDays(30));
}

} // namespace
} // namespace Orvane::Services

/*
 * Stores another player's state through the stub and checks that a subscriber hears of it and that
 * it can be read back, then loads states for a player without any. The stub and the subscriber
 * service share one group, and the handler is registered on the service while the change is made
 * through the stub.
 */
#include <gtest/gtest.h>

#include "client/meta_store/meta_store_provider_stub.h"
#include "services/meta_store/subscribe_service.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Client::MetaStore {
namespace {

using State::PlayerLocationState;

struct MetaStoreProviderStubTest : Testing::ContainerTest {
    MetaStoreProviderStubTest() {
        group->Define(subscribers);
        stub = Add<MetaStoreProviderStub>();
    }

    const Ref<Services::SubscriberServiceStub> subscribers = MakeRef<Services::SubscriberServiceStub>();
    Handle<MetaStoreProviderStub> stub;
    std::vector<std::pair<Core::UserId, Ref<IStoredState>>> seen;
    const Core::UserId friendId{Guid::New()};
};

TEST_F(MetaStoreProviderStubTest, KeepsOtherPlayersStatesAndTellsTheirFollowers) {
    // The handler is registered first, so that the change itself is what it hears.
    Await(subscribers->SubscribeAsync(friendId, {StateTypeOf<PlayerLocationState>()},
                                      [this](Core::UserId user, Ref<IStoredState> state) {
                                          seen.emplace_back(user, state);
                                          return Task<>();
                                      }));
    const auto location = MakeRef<PlayerLocationState>();
    location->CurrentLocationId = Core::LocationId(7);
    Await(stub->SetUserState(friendId, location));
    ASSERT_EQ(seen.size(), 1u);
    // Compares addresses: the follower gets the very object that was set, not an equal copy.
    EXPECT_EQ(seen[0].second.Get(), location.Get());
    EXPECT_EQ(stub->GetUserState<PlayerLocationState>(friendId)->CurrentLocationId, Core::LocationId(7));
}

TEST_F(MetaStoreProviderStubTest, GivesDefaultsForAPlayerItNeverSaw) {
    const auto snapshots =
        Await(stub->LoadAsync(friendId, {StateTypeOf<PlayerLocationState>(), StateTypeOf<State::PlayerState>()}));
    // One snapshot comes back for each requested type, in the order of the request, although the
    // test stored nothing for this player.
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(snapshots[0].StateType, StateTypeOf<PlayerLocationState>());
    EXPECT_EQ(snapshots[1].StateType, StateTypeOf<State::PlayerState>());
    EXPECT_EQ(snapshots[0].UserGuid, friendId.Guid);
    ASSERT_TRUE(snapshots[1].Value);
    EXPECT_EQ(snapshots[1].Value.As<State::PlayerState>()->Name, "");
}

} // namespace
} // namespace Orvane::Client::MetaStore

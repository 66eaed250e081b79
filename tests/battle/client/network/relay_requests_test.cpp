/*
 * Tests pings and match stage updates between two clients joined to one loopback relay. Our client
 * is the one in the group with the request service, while the other plays the far side by
 * answering pings and writing the match object. Traffic moves when a test makes a client receive,
 * so the order of stepping, receiving and updating decides what each side has seen.
 */
#include "battle/client/network/battle_network_request_service.h"
#include "battle/client/network/match_object_listener.h"
#include "battle/client/network/network_utils.h"
#include "battle/core/match/match_template.h"
#include "battle/core/replication/network_events.h"
#include "battle/core/replication/templates.h"
#include "core/ids/ids.h"
#include "model/battle/player_in_game_state.h"
#include "platform/base/async/task.h"
#include "relay/network_client.h"
#include "support/battle/battle_test_fixture.h"
#include "support/expected_log.h"
#include "support/relay/loopback_relay.h"

namespace Orvane::Battle {

namespace {

struct RelayRequests : Testing::BattleTest {
    RelayRequests() : ours(RelayServer().Join()), theirs(RelayServer().Join()) {
        group->Define(ours);
        player->Id = Relay::NetworkObjectId::CreateRoomObjectId(1);
    }

    Task<bool> Ping(double seconds) {
        // Zero seconds sets no limit: such a ping is still waiting below when one with half a
        // second has ended.
        return NetworkUtils::CheckConnectionAsync(&*service, *player, TimeSpan::FromSeconds(seconds));
    }

    // The first step lets our ping go out, the far side answers each one on the object it came
    // for, and our client receives the answer. The next step lets the service handle it before
    // Update drops what was received.
    void Answer(int factor) {
        Step();
        for (const auto& [object, ping] :
             RelayServer().Receive(*theirs).GetEvents<PingNetworkEvent>(PingNetworkEvent::EventId)) {
            Core::SendEvent(*theirs, object, PingNetworkEvent{ping.Seed * factor});
        }
        RelayServer().Receive(*ours);
        Step();
        ours->Update();
    }

    Ref<Relay::NetworkClient> ours;
    Ref<Relay::NetworkClient> theirs;
    Ref<Model::PlayerInGameState> player = MakeRef<Model::PlayerInGameState>();
    // Added while the members are initialised, which is before the constructor's body defines our
    // client in the group.
    Handle<BattleNetworkRequestService> service = Add<BattleNetworkRequestService>();
};

TEST_F(RelayRequests, APingSucceedsOnlyWithItsNegatedSeed) {
    // A seed of 7 must come back as -7. The plain echo of 7 ends the ping as failed.
    for (const int factor : {-1, 1}) {
        const Task<bool> isAlive = Ping(1);
        Answer(factor);
        EXPECT_EQ(isAlive.Result(), factor == -1);
    }
    // With no service the answer is there at once, without a step.
    EXPECT_FALSE(NetworkUtils::CheckConnectionAsync(nullptr, *player, {}).Result());
}

TEST_F(RelayRequests, EndWithTheirTimeoutOrTheService) {
    const Testing::ExpectedLog timeout(LogLevel::Error, "A timeout occured while waiting for PingNetworkEvent");
    const Task<bool> hasty = Ping(0.5);
    const Task<bool> patient = Ping(0);
    // At 0.4 seconds the half-second ping still waits, and at 0.4 + 0.2 = 0.6 it has ended.
    StepFor(0.4);
    EXPECT_FALSE(hasty.IsCompleted());
    StepFor(0.2);
    EXPECT_FALSE(hasty.Result());
    EXPECT_FALSE(patient.IsCompleted());

    // This reference lets the service be called after its owner is destroyed.
    const Ref<IBattleNetworkRequestService> kept = &*service;
    service->Owner().DestroyNow();
    EXPECT_FALSE(patient.Result());

    // It has no time limit, so it would hang if the ended service took it. Completion is checked
    // before the result is read.
    const Task<bool> late = NetworkUtils::CheckConnectionAsync(kept, *player, {});
    ASSERT_TRUE(late.IsCompleted());
    EXPECT_FALSE(late.Result());
}

TEST_F(RelayRequests, TheStageIsReadFromANewMatchObjectAndFromItsChanges) {
    const auto match =
        theirs->NewObjectBuilder(MatchTemplate::Id, AccessGroups::User).SetLong(MatchTemplate::StageId, 4).Build();
    RelayServer().Receive(*ours);
    EXPECT_EQ(MatchObjectListener::TryGetLocationIdUpdate(*ours), Core::LocationId(4));
    // Update ends the object's newness, so the same stage is not reported twice.
    ours->Update();
    EXPECT_FALSE(MatchObjectListener::TryGetLocationIdUpdate(*ours));

    // The wait begins before the stage is written, so it is the change to 5 that completes it.
    const auto next = MatchObjectListener::WaitForStageIdAsync(ours);
    theirs->Writer.SetLong(match.ObjectId, MatchTemplate::StageId, 5);
    EXPECT_EQ(Await(next), Core::LocationId(5));

    // Drops the change to 5, which the next wait could otherwise take. Nothing writes the stage
    // after that, so the wait can end only by its timeout, thrown when the result is read.
    ours->Update();
    const auto never = MatchObjectListener::WaitForStageIdAsync(ours);
    StepFrame(31);
    EXPECT_THROW(never.Result(), TimeoutException);
}

} // namespace

} // namespace Orvane::Battle

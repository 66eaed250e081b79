#include <gtest/gtest.h>

#include "battle/core/match/match_template.h"
#include "battle/core/replication/network_client_component.h"
#include "client/match_flow/module.h"
#include "client/match_flow/stage_switch.h"
#include "core/container/static_group.h"
#include "platform/base/clock.h"
#include "platform/base/types/registry.h"
#include "support/container/heard.h"
#include "support/world_content/world_content_test_fixture.h"

// The client's record of the room's votes, as one vote follows another: on the next stage, or after a vote said no.
namespace Orvane::Client::MatchFlow {
namespace {

using Battle::StageSwitchStep;

constexpr Core::LocationId Second{2}, Third{3};

// Ann plays this client; Bob is the other member of the room, and the room's authority is a third.
struct StageVotesInTurn : Testing::WorldContentTest {
    StageVotesInTurn() : authority(Authority()), ann(Member()), bob(Member()) {
        TypeRegistry::AddModule("orvane.client.match_flow", &RegisterMatchFlowTypes);
        authority.OpenMatch(Location);
        annPlayer = Enter(ann);
        bobPlayer = Enter(bob);
        group->Define(ann.Singleton<Battle::NetworkClientComponent>().Value);
        currentLocation = DefineNew<Model::CurrentLocationId>(Location);
        player = MakeRef<Model::PlayerInGameState>();
        player->Id = Battle::ObjectIdOf(ann, annPlayer);
        store->Dispatch(InitializeState(player));
        finished = Spawn<Testing::Heard<Model::FinishGoToStage>>(StaticGroup::Instance());
        listener = Add<StageSwitchStateListener>();
        Step(4);
    }

    const NextStageSwitchState& State() const { return *store->Get<NextStageSwitchState>(); }

    // Bob asks, and this client sees the vote begin.
    void BobAsksFor(Core::LocationId stage) {
        Battle::SendNetworkEvent(bob, bobPlayer, Battle::SwitchStageNetworkEvent{stage.Value});
        StepUntil([&] {
            return State().StageSwitchState.Step == StageSwitchStep::GatheringVotes &&
                   State().StageSwitchState.TargetLocationId == stage.Value;
        });
        ASSERT_EQ(State().StageSwitchState.Step, StageSwitchStep::GatheringVotes) << "no vote for " << stage.Value;
    }

    // As the vote's button says yes, until the room has moved the match on.
    void AnnSaysYes() {
        store->Dispatch(StageSwitchAcceptStateChangedEvent{.Value = true});
        StepUntil([&] {
            return !finished->Events.empty() || State().StageSwitchState.Step == StageSwitchStep::ShowingResult;
        });
        EXPECT_TRUE(finished->Events.empty()) << "the party was not shown that it goes on";
        StepUntil([&] { return !finished->Events.empty(); });
        ASSERT_EQ(finished->Events.size(), 1u) << "the room did not move on";
    }

    // The scene of the next stage comes with a listener of its own; the store and its vote stay.
    void LoadTheStage(Core::LocationId stage) {
        finished->Events.clear();
        listener->Owner().Destroy();
        group->Undefine(currentLocation);
        currentLocation = DefineNew<Model::CurrentLocationId>(stage);
        Step(3);
        listener = Add<StageSwitchStateListener>();
        Step(4);
    }

    Testing::ComputingMember authority;
    Ecs::World& ann;
    Ecs::World& bob;
    Ecs::Entity annPlayer;
    Ecs::Entity bobPlayer;
    Ref<Model::CurrentLocationId> currentLocation;
    Ref<Model::PlayerInGameState> player;
    Handle<Testing::Heard<Model::FinishGoToStage>> finished;
    Handle<StageSwitchStateListener> listener;
};

TEST_F(StageVotesInTurn, TheVoteOnTheNextStageBeginsAfresh) {
    ASSERT_NO_FATAL_FAILURE(BobAsksFor(Second));
    const float firstStart = State().StartTime;
    EXPECT_FALSE(State().HasAccepted);
    ASSERT_NO_FATAL_FAILURE(AnnSaysYes());
    EXPECT_EQ(finished->Events[0].LocationId, Second);
    EXPECT_EQ(State().StageSwitchState.Step, StageSwitchStep::Inactive) << "the vote goes on over the next stage";

    LoadTheStage(Second);
    ASSERT_NO_FATAL_FAILURE(BobAsksFor(Third));
    EXPECT_GT(State().StartTime, firstStart) << "the second vote was not seen to begin";
    EXPECT_NEAR(State().EndTime - State().StartTime, State().StageSwitchState.SecondsLeft, 1e-3);
    EXPECT_FALSE(State().HasAccepted) << "the yes to the first vote stands for the second";
    ASSERT_NO_FATAL_FAILURE(AnnSaysYes());
    EXPECT_EQ(finished->Events[0].LocationId, Third);
}

TEST_F(StageVotesInTurn, AVoteThatRunsOutEndsWithoutAMove) {
    ASSERT_NO_FATAL_FAILURE(BobAsksFor(Second));
    const float firstStart = State().StartTime;
    const float deadline = State().EndTime;
    StepUntil([&] { return State().StageSwitchState.Step != StageSwitchStep::GatheringVotes; }, 3000);
    EXPECT_EQ(State().StageSwitchState.Step, StageSwitchStep::Inactive) << "the vote without a yes ended otherwise";
    EXPECT_GE(Clock::Time(), deadline - 0.5f) << "the vote ended before its time";
    Step(3);
    EXPECT_TRUE(finished->Events.empty()) << "a vote without every yes moved the match";

    // Asked again, the room holds a new vote, and this client sees it begin.
    ASSERT_NO_FATAL_FAILURE(BobAsksFor(Second));
    EXPECT_GT(State().StartTime, firstStart);
    EXPECT_FALSE(State().HasAccepted);
    ASSERT_NO_FATAL_FAILURE(AnnSaysYes());
    EXPECT_EQ(finished->Events[0].LocationId, Second);
}

} // namespace
} // namespace Orvane::Client::MatchFlow

#include <gtest/gtest.h>

#include "battle/core/match/match_template.h"
#include "battle/core/match/systems/module.h"
#include "battle/core/replication/templates.h"
#include "client/match_flow/module.h"
#include "client/match_flow/stage_switch.h"
#include "core/container/static_group.h"
#include "platform/base/types/registry.h"
#include "support/battle/battle_test_fixture.h"
#include "support/container/heard.h"
#include "support/relay/loopback_relay.h"

namespace Orvane::Client::MatchFlow {
namespace {

using Battle::MatchTemplate;
using Battle::PlayerVote;
using Battle::StageSwitchState;
using Battle::StageSwitchStep;

constexpr Core::LocationId Here{4}, There{5};

// A member of a relay room, with the room's authority as another member that writes the match object by hand.
struct StageVote : Testing::BattleTest {
    // The room plays roomStage; this member has loaded Here.
    explicit StageVote(Core::LocationId roomStage = Here)
        : BattleTest({&Battle::RegisterMatchTypes}), ours(RelayServer().Join()), theirs(RelayServer().Join()) {
        TypeRegistry::AddModule("orvane.client.match_flow", &RegisterMatchFlowTypes);
        group->Define(ours);
        group->Define(MakeRef<Model::CurrentLocationId>(Here));
        player = MakeRef<Model::PlayerInGameState>();
        store->Dispatch(InitializeState(player));
        match = theirs->NewObjectBuilder(MatchTemplate::Id, Battle::AccessGroups::User)
                    .SetLong(MatchTemplate::StageId, roomStage.Value)
                    .SetStructure(MatchTemplate::StageSwitchState, StageSwitchState{})
                    .Build()
                    .ObjectId;
        // The player's own object, from which a vote is sent.
        player->Id = ours->NewObjectBuilder(Battle::Template::Ids::Player, Battle::AccessGroups::User).Build().ObjectId;
        finished = Spawn<Testing::Heard<Model::FinishGoToStage>>(StaticGroup::Instance());
        listener = Add<StageSwitchStateListener>();
        Deliver();
        Deliver();
        Deliver();
    }

    // What the authority wrote reaches this member, and the listener reads it in its frame.
    void Deliver() {
        RelayServer().Receive(*ours);
        StepFrame();
        ours->Update();
    }

    StageSwitchState Vote(StageSwitchStep step, std::vector<PlayerVote> votes) const {
        StageSwitchState vote{step, There.Value, 10, static_cast<int>(votes.size())};
        for (std::size_t slot = 0; slot < votes.size(); ++slot) {
            vote.PlayerVotes.Set(static_cast<int>(slot), votes[slot]);
        }
        return vote;
    }

    const NextStageSwitchState& State() const { return *store->Get<NextStageSwitchState>(); }

    Ref<Relay::NetworkClient> ours;
    Ref<Relay::NetworkClient> theirs;
    Ref<Model::PlayerInGameState> player;
    Relay::NetworkObjectId match;
    Handle<Testing::Heard<Model::FinishGoToStage>> finished;
    Handle<StageSwitchStateListener> listener;
};

TEST_F(StageVote, AVoteIsRecordedWithItsTimeAndAYesIsAVoteForTheSameStage) {
    ASSERT_TRUE(store->Get<NextStageSwitchState>()) << "the listener made no state";
    const auto us = static_cast<std::uint16_t>(ours->MemberId);
    const auto them = static_cast<std::uint16_t>(theirs->MemberId);
    theirs->Writer.SetStructure(match, MatchTemplate::StageSwitchState,
                                Vote(StageSwitchStep::GatheringVotes, {{them, true}, {us, false}}));
    Deliver();
    EXPECT_EQ(State().StageSwitchState.Step, StageSwitchStep::GatheringVotes);
    EXPECT_NEAR(State().EndTime - State().StartTime, 10, 1e-3);
    // Without a battle party the initiator is taken to be this player.
    EXPECT_EQ(State().InitiatorId, player->Id);
    EXPECT_FALSE(State().HasAccepted);

    store->Dispatch(StageSwitchAcceptStateChangedEvent{.Value = true});
    EXPECT_TRUE(State().HasAccepted);
    std::vector<Relay::NetworkCommand<Battle::SwitchStageNetworkEvent>> sent;
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        RelayServer().Receive(*theirs);
        theirs->Reader.CollectEvents(Battle::SwitchStageNetworkEvent::EventId, sent);
        theirs->Update();
    }
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Data.TargetLocationId, There.Value);
    EXPECT_TRUE(finished->Events.empty());
}

// The battle party holds the other players only, so a vote begun here is found by this player's own id.
TEST_F(StageVote, TheInitiatorIsFoundInThePartyOrIsThisPlayer) {
    const auto us = static_cast<std::uint16_t>(ours->MemberId);
    const auto them = static_cast<std::uint16_t>(theirs->MemberId);
    const Relay::NetworkObjectId other =
        theirs->NewObjectBuilder(Battle::Template::Ids::Player, Battle::AccessGroups::User).Build().ObjectId;
    store->Dispatch(Model::BattlePartyMemberAddedEvent{.ObjectId = other});
    theirs->Writer.SetStructure(match, MatchTemplate::StageSwitchState,
                                Vote(StageSwitchStep::GatheringVotes, {{us, true}, {them, false}}));
    Deliver();
    ASSERT_EQ(State().StageSwitchState.Step, StageSwitchStep::GatheringVotes) << "this player's own vote is lost";
    EXPECT_EQ(State().InitiatorId, player->Id);
    EXPECT_TRUE(State().HasAccepted) << "the one who asked is asked again";

    theirs->Writer.SetStructure(match, MatchTemplate::StageSwitchState, Vote(StageSwitchStep::Inactive, {}));
    Deliver();
    theirs->Writer.SetStructure(match, MatchTemplate::StageSwitchState,
                                Vote(StageSwitchStep::GatheringVotes, {{us, false}, {them, true}}));
    Deliver();
    EXPECT_EQ(State().InitiatorId, other);
    EXPECT_FALSE(State().HasAccepted);
}

TEST_F(StageVote, TheRoomsMoveToAnotherStageIsFollowedOnce) {
    theirs->Writer.SetLong(match, MatchTemplate::StageId, Here.Value);
    Deliver();
    EXPECT_TRUE(finished->Events.empty()) << "the stage it stands on finished the stage";
    theirs->Writer.SetLong(match, MatchTemplate::StageId, There.Value);
    Deliver();
    ASSERT_EQ(finished->Events.size(), 1u);
    EXPECT_EQ(finished->Events[0].LocationId, There);
    EXPECT_FALSE(listener->IsEnabled());
}

// A member killed on the first stage starts again there while the room has moved on: the match object it joins with
// names the room's stage in the frames that the listener lets pass.
struct StageVoteAfterTheRoomMovedOn : StageVote {
    StageVoteAfterTheRoomMovedOn() : StageVote(There) {}
};

TEST_F(StageVoteAfterTheRoomMovedOn, AMemberThatStartsAgainFollowsTheRoomToItsStage) {
    ASSERT_EQ(finished->Events.size(), 1u) << "the member stays on the stage the room has left";
    EXPECT_EQ(finished->Events[0].LocationId, There);
    EXPECT_FALSE(listener->IsEnabled());
}

} // namespace
} // namespace Orvane::Client::MatchFlow

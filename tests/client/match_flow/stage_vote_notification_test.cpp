/*
 * Feeds the notification of the party's next stage with vote events through the store and checks
 * what it shows at each step of a vote. No relay room runs here: the fixture fills in the unit
 * states, the player and the party by hand, and Vote builds the state that a room would send.
 * Begin opens a vote with its initiator, later changes of the state are dispatched directly, and a
 * frame is stepped before the view is read.
 */
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/hud/module.h"
#include "client/class_progress/module.h"
#include "client/match_flow/module.h"
#include "client/match_flow/party_next_stage_notification.h"
#include "client/match_flow/stage_switch.h"
#include "client/match_making/module.h"
#include "model/battle/player_in_game_state.h"
#include "model/party/battle_party_state.h"
#include "platform/render/screen.h"
#include "support/built_assets/built_assets.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/configuration/registries.h"
#include "support/render/picture.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::MatchFlow {
namespace {

using Battle::PlayerVote;
using Battle::StageSwitchState;
using Battle::StageSwitchStep;

// The first argument is the member number that a PlayerVote also begins with, so {1, true} is a
// yes of this player and {2, false} is the other one's vote without a yes.
const Relay::NetworkObjectId Us = Relay::NetworkObjectId::CreateMemberObjectId(1, 1, 1);
const Relay::NetworkObjectId Them = Relay::NetworkObjectId::CreateMemberObjectId(2, 1, 1);
constexpr Core::ClassId Warden{7}, Mystic{8};

// The vote's notification over a battle of this player and one other, both of whom the unit states know.
struct StageVoteNotification : Testing::UITest {
    StageVoteNotification() {
        Testing::MountBuiltAssets();
        TypeRegistry::AddModule("orvane.client.match_flow", &RegisterMatchFlowTypes);
        TypeRegistry::AddModule("orvane.battle.render.hud", &Battle::RegisterHudTypes);
        TypeRegistry::AddModule("orvane.client.match_making", &MatchMaking::RegisterMatchMakingTypes);
        TypeRegistry::AddModule("orvane.client.class_progress", &ClassProgress::RegisterClassProgressTypes);
        Configure<Rules::ClassConfigRegistry>();
        // The keys 7 and 8 are the ids of Warden and Mystic, so the classes of both units have an
        // entry, though an empty one.
        Configure<Battle::ClassVisualRegistry>(R"({"7": {}, "8": {}})");
        Configure<Battle::FractionVisualRegistry>();
        Configure<Battle::RoleVisualRegistry>();
        Configure<Battle::LeaderboardVisualRegistry>();
        Configure<Rules::RankVisualRegistry>().Add(
            Core::ConfigId(1), Testing::ReadEntry(R"({"Class": ["icons/glyphs/crown"], "Colors": ["#a9b0bd"]})",
                                                  TypeOf<Rules::RankVisualRegistry::Entry>()));
        const auto units = MakeRef<Battle::UnitStates>();
        // This reference points into the lookup. It is filled completely before the next
        // GetOrCreateRef, so nothing here depends on it staying valid once another unit is added.
        Battle::UnitState& ours = units->LookupRef().GetOrCreateRef(Us);
        ours.UnitName = "Rowan";
        ours.ClassData.Id = Warden;
        Battle::UnitState& theirs = units->LookupRef().GetOrCreateRef(Them);
        theirs.UnitName = "Ashen";
        theirs.ClassData.Id = Mystic;
        const auto player = MakeRef<Model::PlayerInGameState>();
        player->Id = Us;
        store->Dispatch(InitializeState(units), InitializeState(player),
                        InitializeState(MakeRef<Model::BattlePartyState>()),
                        InitializeState(MakeRef<NextStageSwitchState>()));
        // Only the other player joins the party. This player is known by player->Id alone, so its
        // slot cannot be filled from the party's members.
        store->Dispatch(Model::BattlePartyMemberAddedEvent{.ObjectId = Them});
        group->Define(Testing::BuiltEnglishTexts());
        Show(R"(<Use from="ui/match_flow/party_next_stage"/>)");
    }

    static StageSwitchState Vote(StageSwitchStep step, std::vector<PlayerVote> votes) {
        // The count follows the list: two votes give a state for stage 5 with 10 seconds left and
        // a count of 2, and the loop then sets slots 0 and 1.
        StageSwitchState vote{step, 5, 10, static_cast<int>(votes.size())};
        for (std::size_t slot = 0; slot < votes.size(); ++slot) {
            vote.PlayerVotes.Set(static_cast<int>(slot), votes[slot]);
        }
        return vote;
    }

    void Begin(Relay::NetworkObjectId initiator, std::vector<PlayerVote> votes) {
        // Initiator and votes go out in one dispatch, before the frame that draws them. The times
        // 0 and 10 agree with the 10 seconds that Vote puts in the state.
        store->Dispatch(StageSwitchInitiatedEvent{.StartTime = 0, .EndTime = 10, .InitiatorId = initiator},
                        StageSwitchStateChangedEvent{.Value = Vote(StageSwitchStep::GatheringVotes, std::move(votes))});
        StepFrame();
    }

    // Whether the slots, in their order, show a class.
    std::vector<bool> SlotsWithAClass() {
        std::vector<bool> shown;
        for (const Ref<SceneObject>& slot : Named("Party").Children()) {
            // Hidden slots are left out, so the length of the result is the number of slots in
            // view. A third visible slot would therefore fail a comparison with {true, true}, even
            // if it showed a class.
            if (slot->IsActiveInHierarchy()) {
                shown.push_back(slot->FindChild("Class")->IsActiveInHierarchy());
            }
        }
        return shown;
    }
};

TEST_F(StageVoteNotification, EverySlotShowsItsMemberThisPlayersOwnToo) {
    Begin(Us, {{2, false}, {1, true}});
    ASSERT_TRUE(IsShown("View"));
    EXPECT_TRUE(Testing::Player::FindText("Rowan"));
    EXPECT_EQ(SlotsWithAClass(), (std::vector<bool>{true, true})) << "a member's slot shows nobody";
}

TEST_F(StageVoteNotification, AVoteOfOneIsNotShownAndAnUnknownInitiatorIsSomeone) {
    Begin(Us, {{1, true}});
    EXPECT_FALSE(IsShown("View")) << "a player alone is asked";
    // Member 3 is neither in the unit states nor in the party, so there is no name to find for it.
    // The list of two votes is what lets the view appear this time.
    Begin(Relay::NetworkObjectId::CreateMemberObjectId(3, 1, 1), {{3, true}, {1, false}});
    ASSERT_TRUE(IsShown("View"));
    EXPECT_TRUE(Testing::Player::FindText("Someone"));
}

// The room shows for a while that all said yes before it moves the party, and then ends the vote.
TEST_F(StageVoteNotification, AYesShowsThatThePartyGoesOnUntilTheVoteEnds) {
    Begin(Them, {{2, true}, {1, false}});
    ASSERT_TRUE(IsShown("Buttons"));
    // Only the state changes, without another initiated event: the step moves to the result and
    // slot 1, this player's, turns from no yes to yes.
    store->Dispatch(
        StageSwitchStateChangedEvent{.Value = Vote(StageSwitchStep::ShowingResult, {{2, true}, {1, true}})});
    // Both widths are tried on the same open view, so it has to fit itself to a screen that
    // changes under it. The width in the picture's name keeps the two pictures apart.
    for (const int width : {1920, 2400}) {
        SCOPED_TRACE(width);
        Render::Screen::SetSize(width, 1080);
        StepFrames(2);
        ASSERT_TRUE(IsShown("View"));
        EXPECT_TRUE(IsShown("Result"));
        EXPECT_TRUE(Testing::Player::FindText("The party goes on"));
        for (const std::string_view gone : {"Progress", "Buttons", "Wait"}) {
            EXPECT_FALSE(IsShown(gone)) << gone << " stays over the result";
        }
        EXPECT_EQ(SlotsWithAClass(), (std::vector<bool>{true, true}));
        EXPECT_THAT(Testing::Player::FindTextFaults(Named("Panel")), testing::IsEmpty());
        Testing::Picture::Take(fmt::format("stage_vote_result_{0}", width));
    }

    // A default state is enough to end the vote; the view must hide on it without a closing event
    // of its own.
    store->Dispatch(StageSwitchStateChangedEvent{.Value = StageSwitchState{}});
    StepFrame();
    EXPECT_FALSE(IsShown("View")) << "the ended vote stays shown";
}

} // namespace
} // namespace Orvane::Client::MatchFlow

/*
 * Shows the party's panel, popups and invitation on a canvas and checks what the player sees and
 * what a tap sends. The fixture defines the content, services and states first and builds the
 * canvas last; Join and Invite then dispatch the same kind of events that a running party would
 * and step a frame so the views catch up. Taps come out either as calls on the scripted match
 * service or as messages kept by the two listeners. Time moves through the test clock, which lets
 * countdowns run out without waiting.
 */
#include <gmock/gmock.h>

#include "client/party/custom_party_localization.h"
#include "client/party/custom_party_members_state.h"
#include "client/party/custom_party_screen.h"
#include "configuration/core/location_constant.h"
#include "model/flow/flow_events.h"
#include "model/party/custom_party_events.h"
#include "model/popups/text_popup_state.h"
#include "model/user/user_storage.h"
#include "platform/canvas/text/rich_text.h"
#include "platform/render/screen.h"
#include "rules/classes/class_config_registry.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/maze/maze_registry.h"
#include "services/meta_store/meta_store_service_stub.h"
#include "services/ratings/rating_provider.h"
#include "services/ratings/stub_rating_service.h"
#include "state/diaries/diaries_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/container/heard.h"
#include "support/party/scripted_match_service.h"
#include "support/render/picture.h"
#include "support/reputation/open_reputation.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::Party {
namespace {

using Core::IdOf;
using Core::LocationId;
using Services::JoinMatchStatusGrpc;

const LocationId Camp = Configuration::LocationConstant::HomeLocationId;
const LocationId Crypt = IdOf<LocationId>("ember_crypt");
const LocationId Pines = IdOf<LocationId>("whispering_pines");
const Core::UserId Bob(Guid::Parse("0b0b0b0b-0000-0000-0000-000000000001"));
const Core::UserId Cleo(Guid::Parse("0c1e0c1e-0000-0000-0000-000000000002"));

// A fixed id that differs from Bob's and Cleo's, so neither of them is taken for the player.
class Player final : public Model::IUserIdProvider {
public:
    Core::UserId GetUserId() const override {
        return Core::UserId(Guid::Parse("aaaaaaaa-0000-0000-0000-000000000003"));
    }
};

// The panel and the popups of the sample game, with the player at the camp after the tutorial.
struct PartyScreens : Testing::UITest {
    PartyScreens() {
        // Set before the canvas is built, so that layout and pictures have the same size on each
        // run.
        Render::Screen::SetSize(1920, 1080);
        Testing::DefineBuiltContent(*group);
        Build<Rules::GlobalMapProvider>();
        DefineNew<Testing::OpenReputation>(std::uint8_t{2});
        time = DefineNew<Testing::TestTime>();
        // The service already exists here: its member initializer runs before the constructor's
        // body.
        group->Define(matches);
        const auto subscriber = MakeRef<Services::SubscriberServiceStub>();
        const auto players = DefineNew<Services::MetaStoreServiceStub>(subscriber);
        DefineNew<Services::RatingProvider>(Ref<Services::IRatingService>(MakeRef<Services::StubRatingService>(
                                                group->Cast<Rules::MazeSeasonRegistry>(), players)),
                                            Ref<Model::IUserIdProvider>(MakeRef<Player>()));
        // Both the finished flag and the visited home step are set, so the tests run as for a
        // player past the tutorial.
        auto tutorial = MakeRef<State::TutorialState>();
        tutorial->IsTutorialCompleted = true;
        tutorial->CompletedSteps.Add(State::TutorialStep::VisitHomeLocation);
        auto location = MakeRef<State::PlayerLocationState>();
        location->CurrentLocationId = Camp;
        // The states have to be in the store before the canvas below is shown, since its views
        // read them.
        store->Dispatch(InitializeState::Of<CustomPartyMembersState>(), InitializeState::Of<Model::CustomPartyState>(),
                        InitializeState::Of<Model::CustomPartyInvitationsState>(),
                        InitializeState::Of<Model::CustomPartyLocationIncomingRequestState>(),
                        InitializeState::Of<State::PlayerState>(), InitializeState::Of<State::DiariesState>(),
                        InitializeState::Of<Model::TextPopupState>(), InitializeState(tutorial),
                        InitializeState(location));
        group->Define(Model::LoadCompleted::Instance());
        // Both listeners are added before the canvas, so they are there for the first tap.
        leaves = Add<Testing::Heard<Model::TryLeaveCustomParty>>();
        answers = Add<Testing::Heard<Model::CustomPartyInvitationResult>>();
        Show(R"(<UICanvas name="Party" order="35"><Use from="ui/party/party_panel"/>
                <Use from="ui/party/party_popups"/><Use from="ui/party/party_invitation"/></UICanvas>)");
        StepFrame();
    }

    // Sends membership and member state in one dispatch, so the views do not see a member without
    // a name, then steps a frame to let them redraw. The class is the first one in the registry,
    // which must therefore not be empty; health is 60 of 100, so the member starts alive.
    void Join(const Core::UserId& user, std::string name, LocationId where, bool onTheMap = false) {
        store->Dispatch(
            Model::CustomPartyMemberAddedEvent{.UserId = user},
            CustomPartyMemberStateAddedEvent{
                .UserId = user,
                .MemberState = {
                    .Name = std::move(name),
                    .LocationState = {.LocationId = where, .OnGlobalMap = onTheMap},
                    .Class = {.Id = (*group->Cast<Rules::ClassConfigRegistry>()->begin()).Id, .Rank = 2, .Level = 5},
                    .HealthState = {.CurrentHealth = 60, .MaxHealth = 100}}});
        StepFrame();
    }

    // Only adds the invitation to the state; whether it is shown depends on the party and on the
    // invitations before it.
    void Invite(std::string name) {
        store->Dispatch(Model::CustomPartyInvitationAddedEvent{.Invitation = {.Name = std::move(name)}});
        StepFrame();
    }

    // The text held in the popup state; it says nothing about a view being on screen.
    std::string Popup() const { return store->Get<Model::TextPopupState>()->Text; }

    // A join is refused: the match is full.
    const Ref<Testing::ScriptedMatchService> matches = [] {
        auto scripted = MakeRef<Testing::ScriptedMatchService>();
        scripted->Status = JoinMatchStatusGrpc::MatchIsFull;
        return scripted;
    }();
    Ref<Testing::TestTime> time;
    Handle<Testing::Heard<Model::TryLeaveCustomParty>> leaves;
    Handle<Testing::Heard<Model::CustomPartyInvitationResult>> answers;
};

TEST_F(PartyScreens, ThePanelListsTheMembersWithWhereTheyAreAndFollowsOneIntoItsRaid) {
    // With no members the panel stays hidden; the first Join brings it up.
    EXPECT_FALSE(IsShown("PanelView"));
    Join(Bob, "Bob", Crypt);
    // The name carries markup to show in the picture how a player's own tags are drawn.
    Join(Cleo, "<b>Cleo</b>", Camp);
    ASSERT_TRUE(IsShown("PanelView"));
    Testing::Picture::Take("client/party/party_panel");
    EXPECT_EQ(TextOf("NameText"), "Bob");
    // Bob is in the crypt and the player at the camp, so there is a raid to follow him into.
    EXPECT_TRUE(IsShown("Join"));
    EXPECT_TRUE(IsShown("Leave"));

    Testing::Player::TapText("Join");
    StepFrame();
    EXPECT_EQ(matches->Joins, 1);
    // The expected text is looked up by the same id, so rewording it does not break the test.
    EXPECT_EQ(Popup(), group->Cast<Configuration::ILocalizationProvider>()->GetLocalizedString(
                           CustomPartyLocalizationUtils::matchIsFullId));

    // Only the health changes, from 60 to 0 of 100, and that alone must bring up the mark of a
    // dead member.
    store->Dispatch(CustomPartyMemberHealthChangedEvent{.UserId = Bob, .Health = 0, .MaxHealth = 100});
    StepFrame();
    EXPECT_TRUE(IsShown("Dead"));
}

// The row beside a location's task comes on only when the task shows, often after the members came: it shows them at
// once, and unfolds to list them.
TEST_F(PartyScreens, ARowThatComesOnAfterTheMembersShowsThem) {
    const Handle<SceneObject> canvas = Show(R"(<UICanvas name="Task" order="36">
            <Use from="ui/party/party_panel_on_the_map" name="TaskPartyPanel" active="false"/></UICanvas>)");
    // Found by its path from this canvas, because the fixture's own canvas holds a PanelView as
    // well.
    SceneObject& row = *canvas->FindChild("TaskPartyPanel");
    // Bob joins while the row is inactive, so the row cannot rely on having heard the event and
    // must read the state when it comes on.
    Join(Bob, "Bob", Crypt);
    row.SetActive(true);
    StepFrame();
    ASSERT_TRUE(canvas->FindChild("TaskPartyPanel/PanelView")->IsActiveInHierarchy());
    // The list of members lies in the unfolded part, which this tap opens.
    Testing::Player::Tap(*canvas->FindChild("TaskPartyPanel/PanelView/Row/Fold"));
    StepFrame();
    EXPECT_TRUE(canvas->FindChild("TaskPartyPanel/PanelView/Unfolded/Members")->IsActiveInHierarchy());
}

// A maze has no icon of its own and shows the one of battles, where it could not be shown at all.
TEST_F(PartyScreens, AMemberInTheMazeShowsTheIconOfBattles) {
    // The widget is built alone with just the maze's toggler, and gets three different icons so
    // that the check can tell which one was chosen.
    const auto where = ShowWidget<CustomPartyMemberLocationUIComponent>(
        R"(<CustomPartyMemberLocationUIComponent name="Maze" with="RectTransform" toggler="MazeToggler"
               image="MazeToggler/MazeIcon" battleLocationIcon="icons/glyphs/sword" homeLocationIcon="icons/glyphs/home"
               farmLocationIcon="icons/glyphs/hammer">
             <VisualObjectToggler name="MazeToggler" with="RectTransform" active="false">
               <ContentImage name="MazeIcon"/>
             </VisualObjectToggler>
           </CustomPartyMemberLocationUIComponent>)");
    // Passed by pointer below, so it has to live until the frame has been drawn.
    const Rules::LocationEntry floor{.Name = "floor", .MatchType = Rules::MatchType::Maze};
    // Neither together with the player nor on the map, which leaves the location itself to decide
    // the icon.
    UI::UpdateComponent(where, {.OnSameLocation = false, .OnGlobalMap = false, .Location = &floor});
    StepFrame();
    ASSERT_TRUE(IsShown("MazeToggler"));
    // "sword" is part of battleLocationIcon only; the home and farm icons would fail here.
    EXPECT_THAT(Get<UI::ContentImage>("MazeIcon").Reference().Describe(), testing::HasSubstr("sword"));
}

TEST_F(PartyScreens, LeavingIsDelayedOutsideARaidAndRefusedInOne) {
    Join(Bob, "Bob", Crypt);
    // The player is still at the camp; it is the player's place that counts, not Bob's, who is in
    // the crypt.
    Testing::Player::Tap(Named("Leave"));
    ASSERT_EQ(leaves->Events.size(), 1u);
    EXPECT_FALSE(leaves->Events[0].IsImmediately);

    // Now the player stands in the same raid as Bob, so there is nothing left to join and leaving
    // is refused.
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = Crypt});
    StepFrame();
    EXPECT_FALSE(IsShown("Join")) << "the player is in the raid already";
    Testing::Player::Tap(Named("Leave"));
    // Still the one event from the first tap: the refusal shows a popup and sends nothing.
    EXPECT_EQ(leaves->Events.size(), 1u);
    EXPECT_EQ(Popup(), "You cannot leave the party during a raid");
}

// An invitation runs out unanswered and the next one is shown; an answer goes with the invitation it answers.
TEST_F(PartyScreens, InvitationsAreShownOneAfterTheOther) {
    Invite("Bob");
    Invite("<i>Cleo</i>");
    ASSERT_TRUE(IsShown("InvitationView"));
    EXPECT_EQ(TextOf("InvitationText"), "Bob invites you to a party");
    // Two were added and one is left, so the invitation on screen has been taken out of the
    // state's list and only Cleo's waits.
    EXPECT_EQ(store->Get<Model::CustomPartyInvitationsState>()->Invitations.size(), 1u);
    Testing::Picture::Take("client/party/invitation");

    // Eleven seconds are enough for Bob's invitation to run out; the frames after it let the view
    // drop it and take up the next.
    time->Skipped += TimeSpan::FromSeconds(11);
    StepFrames(2);
    // The tags must appear as typed characters, which is why the expected name goes through
    // Literal.
    EXPECT_EQ(TextOf("InvitationText"), Canvas::Literal("<i>Cleo</i>") + " invites you to a party");
    Testing::Player::TapText("Accept");
    // One answer in total, so Bob's invitation ran out without sending one.
    ASSERT_EQ(answers->Events.size(), 1u);
    // The answer carries the name as it came in, not the escaped form made for the screen.
    EXPECT_EQ(answers->Events[0].Invitation.Name, "<i>Cleo</i>");
    StepFrame();
    EXPECT_FALSE(IsShown("InvitationView"));
}

TEST_F(PartyScreens, ThePartyHidesTheInvitationAndTheLeaveCountdownShowsUntilCancelled) {
    Join(Bob, "Bob", Camp);
    Invite("Cleo");
    // Being in a party keeps the invitation off the screen although it was added.
    EXPECT_FALSE(IsShown("InvitationView"));

    // The leave time is a moment on the test clock, not a duration; five seconds ahead means the
    // countdown is running.
    store->Dispatch(Model::CustomPartyLeaveTimeChangedEvent{.LeaveTime = time->Current().AddSeconds(5)});
    StepFrame();
    EXPECT_TRUE(IsShown("LeavingView"));
    // Cancelling travels as the same event type with a special value, so one handler both shows
    // and hides the countdown.
    store->Dispatch(Model::CustomPartyLeaveTimeChangedEvent::CancelLeaving());
    StepFrame();
    EXPECT_FALSE(IsShown("LeavingView"));
}

// "Bob leads the party into Whispering Pines II" for six seconds from the request's start.
TEST_F(PartyScreens, ALocationRequestNamesTheMemberAndThePlaceAndRunsOutAfterSixSeconds) {
    Join(Bob, "Bob", Camp);
    // The start lies one second back, so the five seconds skipped below make six. Counting from
    // the moment of arrival would leave the request on screen.
    store->Dispatch(Model::CustomPartyLocationIncomingRequestAddedEvent{
        .LocationId = Pines, .Name = "Bob", .StartTime = time->Current().AddSeconds(-1)});
    StepFrame();
    ASSERT_TRUE(IsShown("RequestView"));
    EXPECT_EQ(TextOf("RequestText"), "Bob leads the party into Whispering Pines II");
    time->Skipped += TimeSpan::FromSeconds(5);
    StepFrame();
    EXPECT_FALSE(IsShown("RequestView"));

    // Starts now, so it cannot have run out; it stays hidden for its place alone.
    store->Dispatch(Model::CustomPartyLocationIncomingRequestAddedEvent{
        .LocationId = IdOf<LocationId>("ember_crypt_depths"), .Name = "Bob", .StartTime = time->Current()});
    StepFrame();
    EXPECT_FALSE(IsShown("RequestView")) << "the depths have no node on the map";
}

} // namespace
} // namespace Orvane::Client::Party

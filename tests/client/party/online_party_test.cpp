/*
 * Drives the party screens from end to end: notifications and scripted answers go in through the
 * test backend, taps go in through the canvas, and the checks read the visible views, the calls
 * the backend received and the matches handed to the recording switcher. The fixture fills the
 * container and the store before it installs the party's controllers and shows their screens. A
 * test scripts an answer before the tap or notice that makes the client ask for it, then steps
 * time so that the asynchronous work and the screens can catch up.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "client/party/party_activators.h"
#include "configuration/core/location_constant.h"
#include "core/container/destroy_token_source.h"
#include "model/connection/reconnect_service_interface.h"
#include "model/flow/flow_events.h"
#include "model/match/match_switcher.h"
#include "model/party/custom_party_states.h"
#include "model/popups/popup_state.h"
#include "model/popups/text_popup_state.h"
#include "model/user/user_storage.h"
#include "platform/base/bytes.h"
#include "platform/base/text/base64.h"
#include "platform/render/screen.h"
#include "relay/codecs/codec_registry.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/maze/maze_registry.h"
#include "services/contracts/matches.customparty.group.pb.h"
#include "services/contracts/matches.customparty.match.pb.h"
#include "services/meta_store/meta_store_service_stub.h"
#include "services/party/module.h"
#include "services/ratings/rating_provider.h"
#include "services/ratings/stub_rating_service.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diaries_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/built_content/built_content.h"
#include "support/canvas/canvas_test_fixture.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"
#include "support/reputation/open_reputation.h"
#include "support/rooms/notified_backend_test_fixture.h"
#include "support/rooms/recording_switcher.h"
#include "support/time/test_time.h"
#include "ui/core/ui_update_controller.h"

// The party of a signed-in player over the test backend, on the party's own screens. The backend plays Bob, the other
// member: his invitations, his answers and his requests come as its notifications.
namespace Orvane::Client::Party {
namespace {

using Testing::RecordingSwitcher;

using Groups = matches::customparty::group::CustomPartyGroupService;
using Matches = matches::customparty::match::CustomPartyMatchService;
using Testing::Player::TapText;

const Core::UserId Bob{Guid::FromBytes(std::string(16, 'b'))};
// The profile travels as base64 of its JSON. The quotes are part of the constant, so it can be
// pasted into a notification body as a complete JSON string value.
const std::string FromBob = '"' + ToBase64(AsBytes(R"({"Name":"Bob"})")) + '"';
const std::string MembersChanged = "346F14F8-F42C-4952-82A9-0D12CADCDB84";
const std::string InvitedToGroup = "71F72C90-FC90-4D6B-9964-D0F58B1F0589";
const std::string InvitedToMatch = "5DA1140E-5369-48BE-B759-3E6BB7417EA6";
const Core::LocationId Pines = Core::IdOf<Core::LocationId>("whispering_pines");

// Offers no earlier connection and forgets what is registered, so entering a match in one step
// leaves nothing behind for the next.
class NoReconnect final : public Model::IReconnectService {
public:
    std::optional<Model::PreviousConnection> TryGetPreviousConnection() const override { return {}; }
    void RegisterConnection(const Model::ConnectionParams&, Core::LocationId, std::uint8_t, std::uint16_t) override {}
    Task<Model::ReconnectResult> ReconnectAsync(Model::PreviousConnection, CancellationToken) override { co_return {}; }
    void ClearConnections() override {}
    bool WasInParty() const override { return false; }
};

class SignedIn final : public Model::IUserIdProvider {
public:
    explicit SignedIn(Core::UserId user) : user(user) {}
    Core::UserId GetUserId() const override { return user; }

private:
    Core::UserId user;
};

// TestCanvas is built from the group of the first base, so the order of the two bases matters. The
// constructor body then runs from content and services to states, controllers and screens, and
// later steps look up what earlier ones defined.
struct OnlineParty : Testing::NotifiedBackendTest, protected Testing::TestCanvas {
    OnlineParty() : TestCanvas(group) {
        Render::Screen::SetSize(1920, 1080);
        Testing::DefineBuiltContent(*group);
        Add<UI::UIUpdateController>();
        Build<Rules::GlobalMapProvider>();
        DefineNew<Testing::OpenReputation>(std::uint8_t{2});
        time = DefineNew<Testing::TestTime>();
        DefineNew<SignedIn>(user);
        DefineNew<DIDestroyTokenSource>();
        DefineNew<NoReconnect>();
        group->Define(Relay::CodecRegistryBuilder::Build());
        group->Define(switcher);
        const auto subscriber = DefineNew<Services::SubscriberServiceStub>();
        metaStore = DefineNew<Services::MetaStoreServiceStub>(subscriber);
        // The maze season registry is looked up in the group right here, so the content that
        // defines it has to come earlier in the constructor.
        DefineNew<Services::RatingProvider>(Ref<Services::IRatingService>(MakeRef<Services::StubRatingService>(
                                                group->Cast<Rules::MazeSeasonRegistry>(), metaStore)),
                                            Ref<Model::IUserIdProvider>(MakeRef<SignedIn>(user)));
        auto player = MakeRef<State::PlayerState>();
        player->Name = "Ann";
        auto tutorial = MakeRef<State::TutorialState>();
        tutorial->IsTutorialCompleted = true;
        tutorial->CompletedSteps.Add(State::TutorialStep::VisitHomeLocation);
        auto location = MakeRef<State::PlayerLocationState>();
        // Ann starts on the global map while Bob's stored location is the home location. That
        // difference is what the first test expects the where toggler to show.
        location->IsGlobalMapActive = true;
        // The states are in the store before LoadCompleted is defined and the controllers are
        // installed, so the controllers start on a filled store.
        store->Dispatch(InitializeState(player, 0), InitializeState(tutorial), InitializeState(location),
                        InitializeState::Of<State::DiariesState>(), InitializeState::Of<Model::TextPopupState>(),
                        InitializeState::Of<Model::PopupState>(),
                        InitializeState::Of<Model::CustomPartyInvitationsState>());
        group->Define(Model::LoadCompleted::Instance());
        TypeRegistry::AddModule("party", &Services::RegisterPartyServiceTypes);
        Install([](DependencyTree& tree) {
            CustomPartyControllersActivator::Install(tree);
            tree.Register<CustomPartyServicesActivator>();
        });
        // The screens are shown after the controllers are installed, and the short step lets both
        // settle before a test sends its first notification.
        Show(R"(<UICanvas name="Party" order="35"><Use from="ui/party/party_panel"/>
                <Use from="ui/party/party_popups"/><Use from="ui/party/party_invitation"/></UICanvas>)");
        StepSeconds(0.1);
    }

    // Bob's stored states, which the member's picture is loaded from.
    void BobIsInTheCamp() {
        auto bob = MakeRef<State::PlayerState>();
        bob->Name = "Bob";
        auto where = MakeRef<State::PlayerLocationState>();
        where->CurrentLocationId = Configuration::LocationConstant::HomeLocationId;
        // Both states are stored under the same id that TheGroupIs later names as a member. Call
        // this before Bob joins, since his name and whereabouts are loaded from here.
        metaStore->SetUserState(Bob, bob);
        metaStore->SetUserState(Bob, where);
    }

    // The backend's answer of who is in the group, and its notice that the group changed.
    void TheGroupIs(std::initializer_list<Core::UserId> members) {
        matches::customparty::group::GetGroupMembersResponse response;
        for (const Core::UserId member : members) {
            response.mutable_players()->add_members()->set_user(member.Guid.ToByteString());
        }
        // The order matters: the notice below has an empty body and names no members, so the
        // client has to ask for them, and the new answer must already be in place by then.
        backend.Answer(Groups::GetGroupMembers, response);
        Notify(MembersChanged, "{}");
        StepSeconds(0.3);
    }

    void BobAsksThePartyIn(const std::string& inviteGuid) {
        // Tier 2 and rank 4 are fixed here and come back in the checks on the switcher. Each
        // request in a test needs its own inviteGuid to be a new one.
        Notify(InvitedToMatch, R"({"Location": )" + std::to_string(Pines.Value) +
                                   R"(, "LocationTier": 2, "LocationRank": 4, "InviteGuid": {"Guid": ")" + inviteGuid +
                                   R"("}, "BinaryAttachment": )" + FromBob + "}");
        // This tenth of a second already counts towards the six seconds a request waits.
        StepSeconds(0.1);
    }

    // Looks at the whole chain of parents, so an element inside a hidden view counts as not shown
    // even if it is active itself.
    bool Shown(std::string_view name) const { return Named(name).IsActiveInHierarchy(); }
    std::string Text(std::string_view name) const { return Get<Canvas::Text>(name).GetText(); }

    Ref<Testing::TestTime> time;
    Ref<Services::MetaStoreServiceStub> metaStore;
    // Initialized before the constructor body runs, which hands it to the group; the two
    // references above are filled in by the body.
    const Ref<RecordingSwitcher> switcher = MakeRef<RecordingSwitcher>();
};

// One continuous story on a single fixture: the request and the leaving need the party that the
// accepted invitation formed, so the sections cannot be reordered.
TEST_F(OnlineParty, BobsInvitationIsAcceptedHisRequestDeclinedOrFollowedAndThePartyLeftAfterACountdown) {
    BobIsInTheCamp();
    Notify(InvitedToGroup,
           R"({"Invite": {"Guid": "69696969-6969-6969-6969-696969696969"}, "Attachment": )" + FromBob + "}");
    StepSeconds(0.1);
    ASSERT_TRUE(Shown("InvitationView"));
    EXPECT_EQ(Text("InvitationText"), "Bob invites you to a party");
    backend.Answer(Groups::AcceptInvite, {});
    TapText("Accept");
    StepSeconds(0.3);
    EXPECT_EQ(backend.Calls(Groups::AcceptInvite).size(), 1u);
    // The answer to AcceptInvite was empty and named nobody. The members come from this answer and
    // its notice, and Bob's name from his stored state.
    TheGroupIs({user, Bob});
    ASSERT_TRUE(Shown("PanelView"));
    EXPECT_EQ(Text("NameText"), "Bob");
    EXPECT_TRUE(Shown("WhereToggler")) << "Bob is in the camp, Ann on the map";
    EXPECT_FALSE(Shown("InvitationView"));
    Testing::Picture::Take("client/party/online_party");

    // Bob asks the party into the pines; Ann declines within the six seconds, and nobody joins.
    backend.Answer(Groups::LeaveGroup, {});
    backend.Answer(Matches::DeclineMatchInvite, {});
    BobAsksThePartyIn("6a6a6a6a-6a6a-6a6a-6a6a-6a6a6a6a6a6a");
    ASSERT_TRUE(Shown("RequestView"));
    // The name belongs to the location id in the request, and its tier 2 is written as the Roman
    // numeral II.
    EXPECT_EQ(Text("RequestText"), "Bob leads the party into Whispering Pines II");
    Testing::Picture::Take("client/party/online_request");
    TapText("Decline");
    // Seven seconds go past the moment at which an undeclined request would be followed, so the
    // empty list of joins below shows that the decline stopped it and not that the time had yet to
    // come.
    StepSeconds(7);
    EXPECT_EQ(backend.Calls(Matches::DeclineMatchInvite).size(), 1u);
    EXPECT_TRUE(backend.Calls(Matches::JoinMatch).empty());
    EXPECT_FALSE(Shown("RequestView"));

    // Without a decline the match service joins after the six seconds, and the switcher gets the match.
    Answer(Matches::JoinMatch,
           "locationId: " + std::to_string(Pines.Value) +
               R"( connection {OstrelServerGameHost: "127.0.0.1" OstrelServerGamePort: 2 RoomId: 9})");
    BobAsksThePartyIn("6b6b6b6b-6b6b-6b6b-6b6b-6b6b6b6b6b6b");
    // With the 0.1 s spent in BobAsksThePartyIn this makes 5.1 s, still short of six.
    StepSeconds(5);
    EXPECT_TRUE(switcher->Requests.empty());
    // Now 6.6 s have passed, so the join has been sent and its answer handled.
    StepSeconds(1.5);
    ASSERT_EQ(switcher->Requests.size(), 1u);
    EXPECT_EQ(switcher->Requests[0].LocationId, Pines);
    // The scripted JoinMatch answer holds just a location and a connection, so tier and rank must
    // have been kept from Bob's request. The match id 9 is the RoomId of the answer.
    EXPECT_EQ(switcher->Requests[0].LocationTier, 2);
    EXPECT_EQ(switcher->Requests[0].LocationRank, 4);
    EXPECT_EQ(switcher->Requests[0].MatchId, 9u);

    // Leaving counts down and can be cancelled; once it runs out the party is left.
    Testing::Player::Tap(Named("Leave"));
    StepSeconds(0.1);
    ASSERT_TRUE(Shown("LeavingView"));
    TapText("Stay");
    StepSeconds(0.1);
    EXPECT_FALSE(Shown("LeavingView"));
    Testing::Player::Tap(Named("Leave"));
    StepSeconds(6);
    // Exactly one call: the countdown that was stopped with Stay sent none, and the second ran out
    // within its six seconds. The panel goes although the last scripted member list still names
    // Bob.
    EXPECT_EQ(backend.Calls(Groups::LeaveGroup).size(), 1u);
    EXPECT_FALSE(Shown("PanelView"));
}

// Bob leaves the party he led; his next invitation is accepted like the first, and a party forms again.
TEST_F(OnlineParty, APartyThatBrokeUpFormsAgainOnTheNextInvitation) {
    BobIsInTheCamp();
    backend.Answer(Groups::AcceptInvite, {});
    // The two ids differ, so the second round is a new invitation and not the first one repeated.
    for (const std::string guid : {"69696969-6969-6969-6969-696969696969", "6c6c6c6c-6c6c-6c6c-6c6c-6c6c6c6c6c6c"}) {
        // Doubled braces are literal braces to fmt; {0} takes the id inside the quotes of the
        // format, while {1} brings its own quotes with FromBob.
        Notify(InvitedToGroup, fmt::format(R"({{"Invite": {{"Guid": "{0}"}}, "Attachment": {1}}})", guid, FromBob));
        StepSeconds(0.1);
        ASSERT_TRUE(Shown("InvitationView")) << guid;
        TapText("Accept");
        StepSeconds(0.3);
        // Compares the id in the latest request, as bytes, with the invitation of this round. In
        // the second round an accept that still held the first invitation would fail here.
        ASSERT_EQ(backend.LastRequest(Groups::AcceptInvite).inviteguid().guid(), Guid::Parse(guid).ToByteString());
        TheGroupIs({user, Bob});
        ASSERT_TRUE(Shown("PanelView")) << guid;

        matches::customparty::group::GetGroupMembersResponse alone;
        // The break-up is told by this flag and not by a shorter member list. The answer stays in
        // force until TheGroupIs replaces it in the next round.
        alone.set_playernotattachedtogroup(true);
        backend.Answer(Groups::GetGroupMembers, alone);
        Notify(MembersChanged, "{}");
        StepSeconds(0.3);
        ASSERT_FALSE(Shown("PanelView")) << guid;
    }
    EXPECT_EQ(backend.Calls(Groups::AcceptInvite).size(), 2u);
}

// Stay cancels leaving at any moment of the countdown, not only at once.
TEST_F(OnlineParty, StayPressedLateInTheCountdownKeepsTheParty) {
    BobIsInTheCamp();
    backend.Answer(Groups::AcceptInvite, {});
    backend.Answer(Groups::LeaveGroup, {});
    Notify(InvitedToGroup,
           R"({"Invite": {"Guid": "69696969-6969-6969-6969-696969696969"}, "Attachment": )" + FromBob + "}");
    StepSeconds(0.1);
    TapText("Accept");
    StepSeconds(0.3);
    TheGroupIs({user, Bob});
    // The moments lie at the start, in the middle and near the end of the countdown; at 4.5 s the
    // leaving view must still be up for Stay to be tapped.
    for (const double after : {0.1, 2.0, 4.5}) {
        Testing::Player::Tap(Named("Leave"));
        StepSeconds(after);
        ASSERT_TRUE(Shown("LeavingView")) << after;
        TapText("Stay");
        StepSeconds(0.1);
        EXPECT_FALSE(Shown("LeavingView")) << after;
        // Six more seconds are enough for a whole countdown, as the first test shows. If Stay
        // merely hid the view, LeaveGroup would be called in this time. The wait also keeps one
        // round's countdown out of the next.
        StepSeconds(6);
        EXPECT_TRUE(backend.Calls(Groups::LeaveGroup).empty()) << "Stay pressed " << after << " s in";
        EXPECT_TRUE(Shown("PanelView")) << after;
    }
}

} // namespace
} // namespace Orvane::Client::Party

/*
 * Opens the card of another player in the info tooltip and checks what it shows and what its
 * buttons lead to, without a server or a running game. The fixture fills the store and the service
 * group, builds the tooltip beside a target widget and adds recorders for the events the card
 * sends. A test puts the states it needs into the store, opens the card, presses a button by its
 * path and then reads the outcome from the store, the recorders or the state last given to a
 * widget. States are set before the card is opened or pressed, and recorded events pile up until a
 * test clears them.
 */
#include <gtest/gtest.h>

#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "client/moderation/moderation_states.h"
#include "client/party/custom_party_members_state.h"
#include "client/tooltips/client_info_tooltips.h"
#include "client/tooltips/player_tooltip_data.h"
#include "core/ids/id_of_name.h"
#include "model/chat/chat_moderator_state.h"
#include "model/flow/load_operations_state.h"
#include "model/friends/friend_events.h"
#include "model/items/inventory_selection_state.h"
#include "model/party/custom_party_events.h"
#include "model/popups/popup_state.h"
#include "model/popups/text_popup_state.h"
#include "model/screens/notification_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/screen.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "services/moderation/moderation_services.h"
#include "state/friends/friend_list_state.h"
#include "state/player/player_location_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/container/heard.h"
#include "support/render/picture.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/input/screen_input.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::Tooltips {
namespace {

using Rules::NotificationType;
using Services::UserReportStatus;

// Fixed and distinct, so a test can tell by the id alone whom an event or a state is about. Bram
// is the player on the card; Cora and Dara just fill the local player's party.
const Core::UserId Bram{Guid::Parse("0b0b0b0b-0000-0000-0000-00000000000b")};
const Core::UserId Cora{Guid::Parse("0c0c0c0c-0000-0000-0000-00000000000c")};
const Core::UserId Dara{Guid::Parse("0d0d0d0d-0000-0000-0000-00000000000d")};
// The numbers of the sample game's classes.
constexpr Core::ClassId Warden{226754721};
constexpr Core::ClassId Ranger{2080527170};
constexpr Core::ClassId Mystic{-649885286};
// The invitation cases use the crypt as a raid and the pines as a place that is not one.
const Core::LocationId Crypt = Core::IdOf<Core::LocationId>("ember_crypt");
const Core::LocationId Pines = Core::IdOf<Core::LocationId>("whispering_pines");

// Stands in for the report service and gives the answer a test has set, without waiting on
// anything. Asked notes the permission questions alone, not the submitted reports.
struct AnsweringReports final : Services::IUserReportsService {
    Task<UserReportStatus> CanSubmitReportAsync(Core::UserId user) override {
        Asked.push_back(user);
        co_return Answer;
    }
    Task<UserReportStatus> SubmitReportAsync(Core::UserId, std::string) override { co_return Answer; }
    UserReportStatus Answer = UserReportStatus::Allow;
    // Keeps growing through a test, so the sizes compared there are running totals.
    std::vector<Core::UserId> Asked;
};

// The info tooltip of the sample game beside a tapped widget, over its registries and English texts, for a local
// player who has finished the tutorial, stands in the pines with a mystic of level 4, and has no party and no friends.
struct PlayerCard : Testing::UITest {
    // The order matters: content is mounted before it is defined, services are in the group before
    // something is built from them, and the states are in the store before the tooltip is created.
    PlayerCard() {
        Testing::MountBuiltContent();
        Render::Screen::SetSize(1920, 1080);
        Testing::DefineBuiltContent(*group);
        DefineNew<UI::MobileInput>();
        DefineNew<Testing::TestTime>();
        // Built from two registries that are cast out of the group, so it has to follow the
        // definitions of the content above.
        group->Define(MakeRef<Rules::RarityProvider>(*group->Cast<Configuration::RarityRegistry>(),
                                                     *group->Cast<Rules::RarityVisualRegistry>()));
        // The group gets the same object under its interface, while the fixture keeps the concrete
        // type to set Answer and read Asked.
        reports = MakeRef<AnsweringReports>();
        group->Define(Ref<Services::IUserReportsService>(reports));
        auto own = MakeRef<State::PlayerClassState>();
        own->CurrentClassId = Mystic;
        // Level 4 is enough to report a player, which takes 3. The report test lowers it to 2 to
        // meet the refusal.
        own->ClassLevels.Add(Mystic, 4);
        // Most of these start with their default values, which is what leaves the player without a
        // party, without friends and without a moderator's rights. The class state is the one
        // filled in beforehand.
        store->Dispatch(
            InitializeState::Of<UI::InfoTooltipState>(), InitializeState::Of<Model::NotificationState>(),
            InitializeState::Of<Model::InventorySelectionState>(), InitializeState::Of<Model::PopupState>(),
            InitializeState::Of<Model::TextPopupState>(), InitializeState::Of<UI::LoadingNotificationState>(),
            InitializeState::Of<Party::CustomPartyMembersState>(), InitializeState::Of<Model::CustomPartyState>(),
            InitializeState::Of<State::FriendListState>(), InitializeState::Of<Model::ChatModeratorState>(),
            InitializeState::Of<Moderation::ModerationNotificationState>(),
            InitializeState::Of<Moderation::ReportUserNotificationState>(), InitializeState(own, 1));
        auto tutorial = MakeRef<State::TutorialState>();
        // Without this an invitation would be refused with the text about the first steps.
        tutorial->IsTutorialCompleted = true;
        store->Dispatch(InitializeState(tutorial, 1));
        Stand(Pines, false);
        store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = true});
        // The recorders are in place before the card is shown, so no press can come ahead of them.
        invitations = Add<Testing::Heard<Model::SendCustomPartyInvitation>>();
        friendRequests = Add<Testing::Heard<Model::SendFriendInvitationEvent>>();
        friendSources = Add<Testing::Heard<Model::FriendRequestSentEvent>>();
        removals = Add<Testing::Heard<Model::RemoveFriendEvent>>();
        // The Target image is the widget that Open anchors the card to, set 500 to the left of the
        // centre. The tooltip itself comes from the content's own layout file.
        Show(R"(<Object with="RectTransform" anchor="Stretch">
                  <Image name="Target" anchor="Center" size="120 120" at="-500 0"/>
                  <Use from="ui/dialogs/info_tooltip"/>
                </Object>)");
        StepFrame();
    }

    // Puts in a whole new location state, so both values are given at each call. They count
    // together: the crypt refuses an invitation with the map closed and allows it with the map
    // open.
    void Stand(Core::LocationId location, bool onTheMap) {
        auto where = MakeRef<State::PlayerLocationState>();
        where->CurrentLocationId = location;
        where->IsGlobalMapActive = onTheMap;
        store->Dispatch(InitializeState(where, 1));
    }

    // Bram, a warden of level 7 and rank 3 who also plays a ranger of rank 5, third on the wardens' board.
    static Ref<PlayerTooltipData> Bram7() {
        // Makes a new object at each call, so a test may change its copy freely. The ranger has
        // the lower level, 2 against 7, but the higher rank, 5 against 3, which lets a test tell
        // an order by rank from one by level.
        auto data = MakeRef<PlayerTooltipData>();
        data->UserId = Bram;
        data->PlayerState = MakeRef<State::PlayerState>();
        data->PlayerState->Name = "Bram";
        data->PlayerClassState = MakeRef<State::PlayerClassState>();
        data->PlayerClassState->CurrentClassId = Warden;
        data->PlayerClassState->ClassLevels.Add(Warden, 7);
        data->PlayerClassState->ClassLevels.Add(Ranger, 2);
        data->PlayerClassState->ClassRanks.Add(Warden, 3);
        data->PlayerClassState->ClassRanks.Add(Ranger, 5);
        data->LeaderboardRanks.Add(Warden, 3);
        // Comes back as the Source of the event that tells of a friend request.
        data->Source = "chat";
        return data;
    }

    // May be called while a card is already open, and then shows the new data. Two frames pass
    // before anything is read from the widgets.
    void Open(Ref<PlayerTooltipData> data) {
        ClientInfoTooltipUtils::ShowInfoTooltip(*store, std::move(data), *Canvas::RectTransform::Of(Named("Target")));
        StepFrames(2);
    }
    // The path starts below PlayerInfo, as in Action and Given. The frames afterwards give the
    // press time to take effect before the test looks.
    void Press(std::string_view button) {
        Testing::Player::Tap(Named("PlayerInfo").FindChild(button));
        StepFrames(2);
    }
    // Judges by the tooltip data in the store, asked for as this card's own data type, and not by
    // whether the widgets are active.
    bool IsCardOpen() const {
        return UI::InfoTooltipNotificationUtils::GetTooltipData<PlayerTooltipData>(
                   *store->Get<UI::InfoTooltipState>()) != nullptr;
    }
    // The single text line, used for refused invitations and for buttons that are not there yet.
    // The text stays until it is hidden, so tests hide it before a press whose answer they want to
    // see.
    std::string Below() const { return store->Get<Model::TextPopupState>()->Text; }
    // The message queue, used for refused reports, as opposed to the single line that Below reads.
    // It returns copies in queue order, and the tests take back() as the latest.
    std::vector<std::string> Popups() const {
        std::vector<std::string> shown;
        for (const auto& popup : store->Get<Model::PopupState>()->MessagesQueue) {
            shown.push_back(popup.Message);
        }
        return shown;
    }
    // The path has to exist, since the found child is dereferenced without a check.
    const SceneObject& Action(std::string_view button) const { return *Named("PlayerInfo").FindChild(button); }
    // What the card last gave the widget there.
    template <class T>
    const typename T::CurrentState& Given(std::string_view path) const {
        // A reference into the widget's own state, so it is fetched again after the card is opened
        // with other data.
        return Action(path).GetComponent<T>()->InitState();
    }
    // Alpha tells how the button looks, not whether it can be pressed: in the full party and raid
    // cases it is 0.5, and a press is still answered with a reason.
    float InviteAlpha() const {
        return Action("Root/Actions/First/Invite").GetComponent<Canvas::CanvasGroup>()->Alpha();
    }
    NotificationType Active() const { return store->Get<Model::NotificationState>()->ActiveNotification; }

    Ref<AnsweringReports> reports;
    // Recorders of what the card sends. Each holds its events in the order they were heard.
    Handle<Testing::Heard<Model::SendCustomPartyInvitation>> invitations;
    Handle<Testing::Heard<Model::SendFriendInvitationEvent>> friendRequests;
    Handle<Testing::Heard<Model::FriendRequestSentEvent>> friendSources;
    Handle<Testing::Heard<Model::RemoveFriendEvent>> removals;
};

TEST_F(PlayerCard, ShowsTheCurrentClassWithItsPlaceAndEveryClassByRank) {
    Open(Bram7());
    ASSERT_TRUE(Named("PlayerInfo").FindChild("Root")->IsActiveInHierarchy());
    EXPECT_EQ(Action("Root/Who/Name/Text").GetComponent<Canvas::Text>()->GetText(), "Bram");
    const auto& current = Given<Battle::UnitClassUIComponent>("Root/Who/Emblem");
    EXPECT_EQ(current.ClassId, Warden);
    EXPECT_EQ(current.ClassLevel, 7);
    EXPECT_EQ(current.ClassRank, 3);
    EXPECT_EQ(current.LeaderboardRank, 3);
    const auto& classes = Given<Battle::UnitClassesContainerUIComponent>("Root/Classes/List");
    ASSERT_EQ(classes.Classes.Count(), 2);
    // Rank 5 goes before rank 3, even though the ranger has the lower level and is not the class
    // being played.
    EXPECT_EQ(classes.Classes[0].Id, Ranger) << "the higher rank first";
    EXPECT_EQ(classes.Classes[1].Id, Warden);
    // Bram7 sets neither a premium end time nor any maze progress, so both marks stay hidden. The
    // beginner below sets both.
    EXPECT_FALSE(Action("Root/Who/Premium").IsActiveInHierarchy());
    EXPECT_FALSE(Action("Root/Classes/Maze").IsActiveInHierarchy()) << "no badge before the maze's first floor";
    Testing::Picture::Take("client/tooltips/player_card");

    auto beginner = Bram7();
    // Replaces the whole class state, so no levels or ranks are left over from Bram7.
    beginner->PlayerClassState = MakeRef<State::PlayerClassState>();
    beginner->PlayerClassState->CurrentClassId = Ranger;
    // Premium is told by its end time, and an hour ahead means that it still runs.
    beginner->PlayerClassState->ExperiencePremiumEndTime = DateTime::UtcNow() + TimeSpan::FromHours(1);
    beginner->MazeProgressState = MakeRef<State::MazeProgressState>();
    beginner->MazeProgressState->MaxFloorIndex = 2;
    Open(beginner);
    const auto& only = Given<Battle::UnitClassesContainerUIComponent>("Root/Classes/List");
    ASSERT_EQ(only.Classes.Count(), 1) << "a player without levels still lists the current class";
    // With no level and no rank stored for the ranger, the card falls back to 1 for both.
    EXPECT_EQ(only.Classes[0], (Rules::ActiveClass{.Id = Ranger, .Rank = 1, .Level = 1}));
    EXPECT_TRUE(Action("Root/Who/Premium").IsActiveInHierarchy());
    EXPECT_TRUE(Action("Root/Classes/Maze").IsActiveInHierarchy());
}

// Each row: the local player's party and place, and what a press of the invite button then does.
struct InviteCase {
    const char* Name;
    // The other members, without the local player. One other leaves room and two fill the party,
    // so three in all is the most.
    std::vector<Core::UserId> Party;
    Core::LocationId Location;
    bool OnTheMap = false;
    bool IsTutorialCompleted = true;
    // Must not be null, because the test reads its first character to choose what to expect.
    const char* Refusal; // empty when the invitation goes out
    // What InviteAlpha must give before the press: 1 for a normal look, 0.5 for a dimmed one.
    float Alpha = 1;
};

TEST_F(PlayerCard, AnInvitationGoesOutOnlyFromOutsideARaidIntoAPartyWithRoomAfterTheTutorial) {
    // A refusal and a dimmed button do not always go together: the full party and the raid dim it,
    // while the unfinished tutorial refuses at full alpha.
    const std::vector<InviteCase> cases = {
        {"alone in the pines", {}, Pines, false, true, ""},
        {"a party with one other has room", {Cora}, Pines, false, true, ""},
        {"two others fill it", {Cora, Dara}, Pines, false, true, "Your party is full.", 0.5f},
        {"inside a raid", {}, Crypt, false, true, "Leave this place to invite anyone.", 0.5f},
        {"a raid left for the map", {}, Crypt, true, true, ""},
        {"before the tutorial's end", {}, Pines, false, false, "Finish your first steps to form a party."},
    };
    for (const InviteCase& row : cases) {
        SCOPED_TRACE(row.Name);
        // Party, tutorial and place are all set anew for the row, so nothing carries over from the
        // one before.
        auto party = MakeRef<Model::CustomPartyState>();
        party->Members = row.Party;
        auto tutorial = MakeRef<State::TutorialState>();
        tutorial->IsTutorialCompleted = row.IsTutorialCompleted;
        store->Dispatch(InitializeState(party, 1), InitializeState(tutorial, 1));
        Stand(row.Location, row.OnTheMap);
        // The last refusal and the last recorded events are cleared, so whatever is found after
        // the press comes from this row.
        store->Dispatch(Model::TextPopupHiddenEvent{});
        invitations->Events.clear();
        Open(Bram7());
        EXPECT_FLOAT_EQ(InviteAlpha(), row.Alpha);
        Press("Root/Actions/First/Invite");
        // A row with a refusal expects its text, no event and an open card. A row without one
        // expects exactly one invitation, with Bram's id and name, and a closed card.
        if (*row.Refusal) {
            EXPECT_EQ(Below(), row.Refusal);
            EXPECT_TRUE(invitations->Events.empty());
            EXPECT_TRUE(IsCardOpen()) << "a refusal leaves the card open";
        } else {
            ASSERT_EQ(invitations->Events.size(), 1u);
            EXPECT_EQ(invitations->Events[0].UserId, Bram);
            EXPECT_EQ(invitations->Events[0].Name, "Bram");
            EXPECT_FALSE(IsCardOpen());
        }
    }

    // Bram becomes a member by an event of the members' state, not through the Members list that
    // the rows fill. Here the button is disabled outright, whereas the refusals above still let it
    // be pressed.
    store->Dispatch(Party::CustomPartyMemberStateAddedEvent{.UserId = Bram, .MemberState = {.Name = "Bram"}});
    Open(Bram7());
    EXPECT_FALSE(Action("Root/Actions/First/Invite").GetComponent<Canvas::Button>()->IsInteractable())
        << "a member is not invited again";
    EXPECT_FLOAT_EQ(InviteAlpha(), 0.5f) << "a member's invitation looks as if it could be pressed";
}

TEST_F(PlayerCard, AFriendIsAskedForUnlessARequestWaitsAndAFriendCanBeUnfriended) {
    Open(Bram7());
    EXPECT_TRUE(Action("Root/Actions/First/AddFriend").IsActiveInHierarchy());
    EXPECT_FALSE(Action("Root/Actions/First/RemoveFriend").IsActiveInHierarchy());
    Press("Root/Actions/First/AddFriend");
    ASSERT_EQ(friendRequests->Events.size(), 1u);
    EXPECT_EQ(friendRequests->Events[0].UserId, Bram);
    EXPECT_EQ(friendRequests->Events[0].Name, "Bram");
    // One press sends two events: the request itself with id and name, and this one, which carries
    // the source the card was opened from.
    ASSERT_EQ(friendSources->Events.size(), 1u);
    EXPECT_EQ(friendSources->Events[0].Source, "chat");
    EXPECT_FALSE(IsCardOpen());

    // Whichever side sent the request, neither button is offered: there is nobody to remove yet,
    // and asking again would be pointless.
    for (const bool isIncoming : {true, false}) {
        // A new list for each direction, so that just one of Incoming and Outgoing holds Bram at a
        // time.
        auto friends = MakeRef<State::FriendListState>();
        (isIncoming ? friends->Incoming : friends->Outgoing).push_back({.UserId = Bram});
        store->Dispatch(InitializeState(friends, 2));
        Open(Bram7());
        EXPECT_FALSE(Action("Root/Actions/First/AddFriend").IsActiveInHierarchy()) << "a request waits";
        EXPECT_FALSE(Action("Root/Actions/First/RemoveFriend").IsActiveInHierarchy());
    }

    auto friends = MakeRef<State::FriendListState>();
    // With Bram among the contacts and no request in this new list, the remove button takes the
    // place of the add button.
    friends->Contacts.push_back(Bram);
    store->Dispatch(InitializeState(friends, 3));
    Open(Bram7());
    EXPECT_FALSE(Action("Root/Actions/First/AddFriend").IsActiveInHierarchy());
    Press("Root/Actions/First/RemoveFriend");
    ASSERT_EQ(removals->Events.size(), 1u);
    EXPECT_EQ(removals->Events[0].UserId, Bram);
    EXPECT_FALSE(IsCardOpen());
}

TEST_F(PlayerCard, AReportIsAskedForFromTheThirdLevelAndItsRefusalsAreTold) {
    // Two of the answers share one text, so a player is not told which limit was reached, while an
    // unspecified answer reads as a general error.
    const std::vector<std::pair<UserReportStatus, std::string>> refusals = {
        {UserReportStatus::DenyPair24H, "You have reported enough for now; try again later."},
        {UserReportStatus::DenyTotal7D, "You have reported enough for now; try again later."},
        {UserReportStatus::Unspecified, "Something went wrong; try again later."},
    };
    for (const auto& [status, told] : refusals) {
        // Set before the press, because the service gives whatever Answer holds when it is asked.
        // The card has to stay open, and no report dialog may appear.
        reports->Answer = status;
        Open(Bram7());
        Press("Root/Actions/Third/Report");
        EXPECT_EQ(Popups().back(), told);
        EXPECT_TRUE(IsCardOpen());
        EXPECT_EQ(Active(), NotificationType::None);
    }

    // The card is still open from the last refusal. The count stays at the three questions of the
    // loop, which shows that the press stopped before it reached the service.
    store->Dispatch(UI::LoadingNotificationActiveStateChangedEvent{.Value = true});
    Press("Root/Actions/Third/Report");
    EXPECT_EQ(reports->Asked.size(), 3u) << "nothing is asked while something loads";
    store->Dispatch(UI::LoadingNotificationActiveStateChangedEvent{.Value = false});

    // The fourth question is the first to be allowed: the card closes and the report dialog takes
    // over with Bram's id.
    reports->Answer = UserReportStatus::Allow;
    Press("Root/Actions/Third/Report");
    EXPECT_EQ(Active(), NotificationType::ReportUserNotification);
    EXPECT_EQ(store->Get<Moderation::ReportUserNotificationState>()->UserId, Bram);
    EXPECT_FALSE(IsCardOpen());

    auto beginner = MakeRef<State::PlayerClassState>();
    // Level 2 is below the 3 that a report takes. The total stays at 4, three refusals and one
    // permission, so the level is checked before the service is asked.
    beginner->ClassLevels.Add(Mystic, 2);
    store->Dispatch(InitializeState(beginner, 2));
    Open(Bram7());
    Press("Root/Actions/Third/Report");
    EXPECT_EQ(Popups().back(), "A class of level 3 may report players.");
    EXPECT_EQ(reports->Asked.size(), 4u);
}

TEST_F(PlayerCard, AModeratorOpensThePanelOnThePlayerAndTheRestSayTheyAreNotThere) {
    Open(Bram7());
    // The default moderator state grants nothing, so the button is hidden until the state is
    // replaced below.
    EXPECT_FALSE(Action("Root/Actions/Third/Block").IsActiveInHierarchy());
    for (const std::string_view button : {"Root/Actions/Second/Info", "Root/Actions/Second/Mute",
                                          "Root/Actions/Second/Unmute", "Root/Actions/First/Message"}) {
        // The four buttons answer with the same text, so without hiding it a silent button would
        // pass on the answer of the one before.
        store->Dispatch(Model::TextPopupHiddenEvent{});
        Press(button);
        EXPECT_EQ(Below(), "Not here yet.") << button;
        EXPECT_TRUE(IsCardOpen());
    }

    auto moderator = MakeRef<Model::ChatModeratorState>();
    moderator->IsCurrentUserModerator = true;
    store->Dispatch(InitializeState(moderator, 1));
    StepFrame();
    // Kept in a variable because the panel's state is compared with it afterwards; another call of
    // Bram7 would make a different object.
    const Ref<PlayerTooltipData> shown = Bram7();
    Open(shown);
    Press("Root/Actions/Third/Block");
    EXPECT_EQ(Active(), NotificationType::ModerationNotification);
    // The panel receives the card's whole data, where the report dialog was checked for the user's
    // id.
    EXPECT_EQ(store->Get<Moderation::ModerationNotificationState>()->PlayerTooltipData, shown);
    EXPECT_FALSE(IsCardOpen());
}

} // namespace
} // namespace Orvane::Client::Tooltips

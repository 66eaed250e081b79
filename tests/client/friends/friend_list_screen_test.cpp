/*
 * Drives the friend list window through the store and simulated taps, then checks the scene's
 * text, the store and the recorded writes. The fixture defines its services, initializes the
 * states, feeds in four players and shows the window's markup last; the view stays hidden until a
 * test makes the friend list the active notification. Bram is a contact, Cora an incoming request,
 * Dara an outgoing one and Eadric a player from a recent battle. The clock is a test clock and the
 * block check takes a fixed number of frames, so the tests reach the offline limit and the late
 * answer by counted steps.
 */
#include <gtest/gtest.h>

#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/hud/recent_players/recent_players.h"
#include "battle/render/hud/unit_ui/unit_ui_creation.h"
#include "client/friends/friend_list_controller.h"
#include "configuration/localization/localization_state.h"
#include "model/another_users/another_users_state.h"
#include "model/party/custom_party_states.h"
#include "model/screens/notification_state.h"
#include "platform/base/async/waits.h"
#include "platform/render/screen.h"
#include "services/another_users/another_users_data_service.h"
#include "services/meta_store/subscribe_service.h"
#include "services/moderation/moderation_services.h"
#include "services/ratings/rating_provider.h"
#include "services/ratings/stub_rating_service.h"
#include "state/classes/player_class_state.h"
#include "state/friends/friend_list_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/player/last_online_time_state.h"
#include "state/player/player_state.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::Friends {
namespace {

using Rules::NotificationType;
using State::FriendListState;

// The meta store as far as the window's answers go: it holds no list, and keeps what it is asked to store.
struct RecordingMetaStore final : State::IMetaStoreService {
    // Whatever keys are asked for, the answer is an empty vector, so what the tests know of the
    // players comes from the dispatched events and not from a load.
    Task<std::vector<State::MetaStoreSnapshot>> LoadAsync(std::vector<State::StateKey>, CancellationToken) override {
        co_return {};
    }
    Task<> StoreAsync(std::vector<State::StoreTask> tasks, CancellationToken) override {
        // Tasks of several calls pile up in the order they were asked for. The tests rely on that
        // order, as they read Stored by position.
        Stored.insert(Stored.end(), tasks.begin(), tasks.end());
        co_return;
    }

    std::vector<State::StoreTask> Stored;
};

// Answers some frames late, as a backend would.
struct SlowBlockedService final : Services::IBlockedService {
    // The accept tests step Frames + 1 frames, so they follow along if this number changes.
    static constexpr int Frames = 3;

    Task<bool> IsCurrentUserBlockedAsync() override {
        // Each pass suspends until the next frame, so the answer comes on the third resume. In
        // between the caller is left waiting, and one test destroys the window in that gap.
        for (int frame = 0; frame < Frames; ++frame) {
            co_await NextFrame();
        }
        co_return false;
    }
};

const Core::UserId Self{Guid::Parse("0A0A0A0A-0000-0000-0000-00000000000A")};
const Core::UserId Bram{Guid::Parse("0B0B0B0B-0000-0000-0000-00000000000B")};
const Core::UserId Cora{Guid::Parse("0C0C0C0C-0000-0000-0000-00000000000C")};
const Core::UserId Dara{Guid::Parse("0D0D0D0D-0000-0000-0000-00000000000D")};
const Core::UserId Eadric{Guid::Parse("0E0E0E0E-0000-0000-0000-00000000000E")};
constexpr Core::ClassId Ranger(2080527170);

// A friend online, one who asked, one who was asked, and a player met in battle.
struct FriendListWindow : Testing::UITest {
    FriendListWindow() {
        // The size is set through a static call and some tests widen it, so it is set anew for
        // each test. The tap at a fixed point also counts on it.
        Render::Screen::SetSize(1920, 1080);
        Testing::DefineBuiltContent(*group);
        group->Define(time);
        group->Define(metaStore);
        group->Define(MakeRef<Model::UserIdProvider>(Self));
        group->Define(MakeRef<SlowBlockedService>());
        const auto subscriptions = MakeRef<Services::SubscriberServiceStub>();
        group->Define(MakeRef<Services::AnotherUsersDataService>(store, metaStore, subscriptions, CancellationToken()));
        // The ratings get a meta store stub of their own rather than the recording one, so their
        // traffic stays out of Stored, whose size the tests compare exactly. The subscription stub
        // is shared with the users' data service.
        group->Define(MakeRef<Services::RatingProvider>(
            MakeRef<Services::StubRatingService>(group->Cast<Rules::MazeSeasonRegistry>(),
                                                 MakeRef<Services::MetaStoreServiceStub>(subscriptions)),
            MakeRef<Model::UserIdProvider>(Self)));
        store->Dispatch(InitializeState::Of<Model::NotificationState>());
        store->Dispatch(InitializeState::Of<Configuration::LocalizationState>());
        store->Dispatch(InitializeState::Of<State::ActiveNotifiersState>());
        // The lists are filled before the dispatch, so the state enters the store complete. The
        // counter that reads "Online 1 of 1" counts the one contact and neither of the requests.
        const auto list = MakeRef<FriendListState>();
        list->Contacts = {Bram};
        list->Incoming = {{.UserId = Cora}};
        list->Outgoing = {{.UserId = Dara}};
        store->Dispatch(InitializeState(list));
        // Bram was last seen at this very moment, which makes him the one online. The angle
        // brackets in his name would be lost if the label took them for markup.
        Know(Bram, "Bram <b>", time->Current());
        Know(Cora, "Cora", time->Current() - TimeSpan::FromHours(5));
        Know(Dara, "Dara", time->Current() - TimeSpan::FromDays(2));
        // Eadric gets no call to Know: his name, class and rank come with this battle state, which
        // is dispatched ahead of the event that adds him to the recent players.
        store->Dispatch(
            Battle::RecentPlayerStateChangedEvent{
                .UserId = Eadric,
                .RecentPlayerState = {.UnitName = "Eadric", .ClassData = {.Id = Ranger, .Rank = 2, .Level = 7}}},
            Battle::RecentBattleUserAddedEvent{.UserId = Eadric});
        // Lit before the window exists, so that the requests tab has a dot to clear.
        store->Dispatch(State::NotifierAddedEvent::Of(FriendListController::AddFriendTabNotifier));
        window = Show(R"(<Use from="ui/friends/friend_list"/>)");
    }

    // Builds three separate states for one user and sends each in an event of its own. Each player
    // given here has the same class, level 12 and rank 3, so only the name and the last seen time
    // tell them apart.
    void Know(Core::UserId user, std::string name, DateTime seen) {
        const auto player = MakeRef<State::PlayerState>();
        player->Name = std::move(name);
        const auto online = MakeRef<State::LastOnlineTimeState>();
        online->LastOnlineTime = seen;
        const auto classes = MakeRef<State::PlayerClassState>();
        classes->CurrentClassId = Ranger;
        classes->ClassLevels.Set(Ranger, 12);
        classes->ClassRanks.Set(Ranger, 3);
        store->Dispatch(Model::AnotherUserUpdatedEvent{.UserId = user, .State = player},
                        Model::AnotherUserUpdatedEvent{.UserId = user, .State = online},
                        Model::AnotherUserUpdatedEvent{.UserId = user, .State = classes});
    }

    // Opens the window by changing the active notification; the frame after it lets the view
    // follow the store.
    void Open() {
        store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::FriendList});
        StepFrame();
    }

    // A section counts as lit while it has an entry at all; Find gives null once the entry is
    // gone.
    bool IsLit(Core::NotifierSectionId section) const {
        return store->Get<State::ActiveNotifiersState>()->Notifiers.Find(section) != nullptr;
    }

    // These initializers run before the constructor's body, which defines both objects in the
    // group and reads the clock for the last seen times.
    Ref<Testing::TestTime> time = MakeRef<Testing::TestTime>();
    Ref<RecordingMetaStore> metaStore = MakeRef<RecordingMetaStore>();
    Handle<SceneObject> window;
};

TEST_F(FriendListWindow, ListsTheFriendsWithWhoIsOnlineAndTheNameAsWritten) {
    EXPECT_FALSE(IsShown("View"));
    Open();
    EXPECT_TRUE(IsShown("View"));
    EXPECT_TRUE(Testing::Player::FindText("Bram <b>"));
    EXPECT_TRUE(Testing::Player::FindText("Online 1 of 1"));
    EXPECT_TRUE(Testing::Player::FindText("Online"));
    EXPECT_FALSE(Testing::Player::FindText("Cora")) << "the requests are on the other tab";
    EXPECT_TRUE(Testing::Player::FindTextFaults(Named("View")).empty());
    Testing::Picture::Take("friend_list");

    // The wider screen lays the window out again, so the text is checked for faults a second time.
    Render::Screen::SetSize(2400, 1080);
    StepFrame();
    EXPECT_TRUE(Testing::Player::FindTextFaults(Named("View")).empty());
    Testing::Picture::Take("friend_list_20x9");
}

// A friend who has left the game stops coming in, so nothing changes in the store: the entry and the counter above it
// go away together as the limit passes with the window open.
TEST_F(FriendListWindow, AFriendWhoLeftGoesAwayInTheEntryAndTheCounterWithTheWindowOpen) {
    Open();
    ASSERT_TRUE(Testing::Player::FindText("Online 1 of 1"));
    // The limit is read from the built content, so the test holds when the configured value
    // changes.
    const int limit = group->Cast<Battle::UIGeneralRegistry>()->GetSingleton().OfflineTimeLimit;
    // Bram was last seen when the fixture was built, so a skip of one second more than the limit
    // puts him past it without any event.
    time->Skipped = TimeSpan::FromSeconds(limit + 1);
    StepFrames(2);
    EXPECT_TRUE(Testing::Player::FindTextBeginning("Away ")) << "the entry";
    EXPECT_TRUE(Testing::Player::FindText("Online 0 of 1")) << "the counter";
}

TEST_F(FriendListWindow, AFriendInThePartyHasNoPartyButton) {
    Open();
    EXPECT_TRUE(IsShown("Party")) << "outside a party";
    // The constructor initializes no party state, so it is created here, ahead of the member's
    // event in the same dispatch. Bram's is the only contact row, so the one "Party" button looked
    // up is his.
    store->Dispatch(InitializeState::Of<Model::CustomPartyState>(), Model::CustomPartyMemberAddedEvent{.UserId = Bram});
    StepFrame();
    EXPECT_FALSE(IsShown("Party")) << "Bram is in the party already";
    store->Dispatch(Model::CustomPartyMemberRemovedEvent{.UserId = Bram});
    StepFrame();
    EXPECT_TRUE(IsShown("Party")) << "Bram has left the party";
}

TEST_F(FriendListWindow, TheRequestsTabClearsItsDotAndAnswersThroughTheBackend) {
    Open();
    EXPECT_TRUE(IsLit(FriendListController::AddFriendTabNotifier));
    Testing::Player::TapText("Requests");

    EXPECT_FALSE(IsLit(FriendListController::AddFriendTabNotifier));
    EXPECT_TRUE(Testing::Player::FindText("Cora"));
    EXPECT_TRUE(Testing::Player::FindText("Dara"));
    EXPECT_TRUE(Testing::Player::FindText("Eadric"));
    EXPECT_FALSE(Testing::Player::FindText("Bram <b>"));
    EXPECT_TRUE(Testing::Player::FindTextFaults(Named("View")).empty());
    Testing::Picture::Take("friend_requests");

    // Cora's is the first row, the only one whose tick is shown.
    Testing::Player::Tap(Named("Accept"));
    // Three frames for the block check, and one more for the accept to go on and store its tasks.
    StepFrames(SlowBlockedService::Frames + 1);
    // An assert, because the lines below index both tasks: the first belongs to the current user,
    // the second to Cora, whose list changes too.
    ASSERT_EQ(metaStore->Stored.size(), 2u);
    EXPECT_EQ(metaStore->Stored[0].StateKey.Owner, State::StateOwner::CurrentUser);
    EXPECT_EQ(metaStore->Stored[1].StateKey.Owner, State::StateOwner::ForUser(Cora));
    EXPECT_EQ(metaStore->Stored[0].Events.size(), 2u);
}

TEST_F(FriendListWindow, AnAcceptGoesOnWhenTheWindowGoesWhileTheBlockIsChecked) {
    Open();
    Testing::Player::TapText("Requests");
    Testing::Player::Tap(Named("Accept"));
    // Destroyed straight after the tap, while the block check still has its frames to wait.
    window->Destroy();
    StepFrames(SlowBlockedService::Frames + 1);
    EXPECT_EQ(metaStore->Stored.size(), 2u) << "the accept was asked for, and the window's end does not take it back";
}

TEST_F(FriendListWindow, ClosesByTheCrossAndByTheBackground) {
    // The second pass opens the window again, which also shows that closing it by the cross leaves
    // it able to open.
    for (const bool byCross : {true, false}) {
        const std::string_view closer = byCross ? "the cross" : "the background";
        Open();
        if (byCross) {
            Testing::Player::Tap(Named("Close"));
        } else {
            Testing::Player::Tap({40, 40});
        }
        // The notification is checked before a frame is stepped and the view after it: closing
        // changes the store first, and the view follows.
        EXPECT_EQ(store->Get<Model::NotificationState>()->ActiveNotification, NotificationType::None) << closer;
        StepFrame();
        EXPECT_FALSE(IsShown("View")) << closer;
    }
}

} // namespace
} // namespace Orvane::Client::Friends

#include <gtest/gtest.h>

#include "app/another_player.h"
#include "battle/render/hud/unit_ui/unit_ui_creation.h"
#include "client/friends/friend_list_controller.h"
#include "core/container/static_group.h"
#include "platform/base/math/rect.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "services/contracts/matches.ratings.public.pb.h"
#include "state/classes/player_class_state.h"
#include "state/friends/friend_list_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/player/last_online_time_state.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_party.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::App {
namespace {

// Each test of this file is a CTest entry of its own, so that the roads run side by side.

using Testing::BackendMetaStore;
using Testing::Player::FindText;
using Testing::Player::Tap;
using Testing::Player::TapText;

struct SocialRoad : AnotherPlayerRoad {
    SocialRoad() : AnotherPlayerRoad(R"({"MaxRewardPlacePerPlayer": 3})") {}

    static bool IsLit(Core::NotifierSectionId section) {
        return Store()->Get<State::ActiveNotifiersState>()->Notifiers.Find(section) != nullptr;
    }
    static const State::FriendListState& Friends() { return *Store()->Get<State::FriendListState>(); }
};

// Bram asks the player to be friends: his request writes both lists, and the backend tells the player, whose requests
// tab lights its dot. Accepted from the friend list, the friendship is in both lists, and Bram is listed online until
// he has been gone a while.
TEST_F(SocialRoad, AFriendRequestLightsItsTabAndIsAcceptedIntoBothLists) {
    Enter();
    Meta().Change(bram, {State::OutgoingFriendRequestAddedEvent{.To = self}}, BackendMetaStore::Notice::Withheld);
    Meta().Change(self, {State::IncomingFriendRequestAddedEvent{.From = bram}});
    StepWithBackendUntil([] { return !Friends().Incoming.empty(); });
    EXPECT_TRUE(IsLit(Client::Friends::FriendListController::AddFriendTabNotifier));

    OpenTheSideMenu();
    EXPECT_TRUE(
        CurrentBattle()->Owner().FindChild("BattleScreens/SideMenu/View/Panel/Friends/Dot/Dot")->IsActiveInHierarchy())
        << "the side menu's way to the friends has no dot";
    TapText("Friends");
    StepFrames(10);
    ASSERT_TRUE(ShownOnTheStaticCanvas("Screens/FriendList/View"));
    TapText("Requests");
    StepWithBackendUntil([] { return static_cast<bool>(FindText("Bram")); });
    EXPECT_FALSE(IsLit(Client::Friends::FriendListController::AddFriendTabNotifier));
    Testing::Picture::Take("road_friend_request");

    Tap(*StaticGroup::Instance()->Owner().FindChild("StaticCanvas/Screens/FriendList/View/Panel/Requests/Top/Scroll/"
                                                    "Content/Request/Accept"));
    // The answer may be stored before the wait for it has closed: the tabs are under the loading overlay until then.
    StepWithBackendUntil([&] {
        return !Friends().Contacts.empty() && !Meta().Get<State::FriendListState>(bram)->Contacts.empty() &&
               !UI::LoadingNotificationScope::IsActive(Store());
    });
    EXPECT_EQ(Meta().Get<State::FriendListState>(self)->Contacts, std::vector{bram});
    EXPECT_EQ(Meta().Get<State::FriendListState>(bram)->Contacts, std::vector{self});
    EXPECT_TRUE(Meta().Get<State::FriendListState>(bram)->Outgoing.empty());
    EXPECT_TRUE(Friends().Incoming.empty());

    // Bram's game tells the backend that he is there, as it does every ten seconds.
    Meta().Change(bram, {State::LastOnlineTimeChangedEvent{.Value = DateTime::UtcNow()}},
                  BackendMetaStore::Notice::Withheld);
    TapText("Friends");
    StepWithBackendUntil([] { return FindText("Online 1 of 1") && FindText("Online"); });
    EXPECT_TRUE(FindText("Bram"));
    Testing::Picture::Take("road_friend_list");

    // Asked into the party from his row, Bram is told of above the window, clear of its title, at either shape.
    const SceneObject& canvas = StaticGroup::Instance()->Owner();
    backend.Get<Testing::BackendParty>();
    Tap(*canvas.FindChild("StaticCanvas/Screens/FriendList/View/Panel/Friends/Scroll/Content/Friend/Party"));
    StepSeconds(1);
    ASSERT_TRUE(FindText("Invitation sent to Bram"));
    for (const auto& [width, picture] :
         {std::pair{1920, "road_friend_invited"}, std::pair{2400, "road_friend_invited_wide"}}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        const Rect note =
            Testing::Player::ScreenRectOf(*canvas.FindChild("StaticCanvas/Popups/MessagePopup/View/Popup"));
        const Rect title =
            Testing::Player::ScreenRectOf(*canvas.FindChild("StaticCanvas/Screens/FriendList/View/Panel/Title"));
        EXPECT_FALSE(note.Overlaps(title)) << "the note lies over the window's title at " << width;
        Testing::Picture::Take(picture);
    }
    Render::Screen::SetSize(1920, 1080);

    // Bram leaves the game, and nothing more comes of him: once the limit has passed, with the window open all along,
    // his row and the count above it show him away.
    const int limit = Find<Battle::UIGeneralRegistry>()->GetSingleton().OfflineTimeLimit;
    StepSeconds(limit + 2);
    EXPECT_TRUE(Testing::Player::FindTextBeginning("Away ")) << "Bram's row";
    EXPECT_TRUE(FindText("Online 0 of 1")) << "the count";
    Testing::Picture::Take("road_friend_away");

    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(10);
    EXPECT_FALSE(ShownOnTheStaticCanvas("Screens/FriendList/View"));
}

// The trophy of the side menu opens the leaderboard on the current class, counting the season down.
TEST_F(SocialRoad, TheLeaderboardOpensOnTheCurrentClassWithTheSeasonsCountdown) {
    Enter();
    OpenTheSideMenu();
    Tap(*CurrentBattle()->Owner().FindChild("BattleScreens/SideMenu/View/Panel/Leaderboard"));
    StepFrames(10);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::Leaderboard);
    StepWithBackendUntil([] { return static_cast<bool>(FindText("The season ends in")); });
    EXPECT_EQ(
        backend.LastRequest(matches::ratings::public_::RatingsPublicService::GetFloorLeaderboardByClass).user_class(),
        Store()->Get<State::PlayerClassState>()->CurrentClassId.Value);
    Testing::Picture::Take("road_leaderboard");
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(10);
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None);
}

} // namespace
} // namespace Orvane::App

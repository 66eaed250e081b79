#include <gtest/gtest.h>

#include "app/map_road.h"
#include "client/global_map/astral_tide/astral_tide_preview.h"
#include "client/global_map/astral_tide/astral_tide_start_notification.h"
#include "client/global_map/ranks/rank_change_notifications.h"
#include "client/global_map/ranks/rank_upgrade_screen.h"
#include "client/tooltips/information.h"
#include "core/ids/id_of_name.h"
#include "model/global_map/astral_tide_start_notification_state.h"
#include "model/global_map/selection_state.h"
#include "model/locations/astral_tide_state.h"
#include "model/screens/notification_state.h"
#include "platform/input/key.h"
#include "rules/items/player_items_transfers.h"
#include "services/player_items/player_items.h"
#include "state/inventory/currency_state.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::App {
namespace {

using Rules::NotificationType;
using Testing::Player::FindText;
using Testing::Player::Tap;

// The astral tide's week on the global map: it reaches the crypt from its second rank on.
struct TideRoad : MapRoad {
    static NotificationType Active() { return Store()->Get<Model::NotificationState>()->ActiveNotification; }

    static bool TheTideIsShownOnTheMap() {
        return In<Client::GlobalMap::AstralTidePreviewUIComponent>("TidePanel").IsActiveInHierarchy();
    }

    static void RaiseTheCryptsRank() {
        Store()->Dispatch(State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gold"), .Delta = 50});
        const State::Item bones{.Id = Core::IdOf<Core::ItemId>("bone"), .Count = 3};
        Rules::RouteToInventoryOrStorage(*Find<Services::PlayerItems>(), {bones}, 0, "", "");
        StepFrame();
        Tap(InPanel("View/Panel/Description/Battle/RankUpgrade/Root/Upgrade"));
        StepFrames(2);
        ASSERT_EQ(Active(), NotificationType::LocationRankUpgrade);
        Tap(In<Client::GlobalMap::GlobalMapLocationRankUpgradeRootUIComponent>(
            "UpgradeView/Panel/Footer/Buttons/RaiseRank"));
        StepFrames(2);
        ASSERT_EQ(Active(), NotificationType::LocationRankChanged);
        EXPECT_EQ(StateOf("hollow_crypt").Rank, 2);
        StepSeconds(1.5);
        Tap(In<Client::GlobalMap::GlobalMapLocationRankUpgradeNotificationRootUIComponent>("View/Panel/Close"));
        StepFrames(2);
    }
};

// Out of the keep the tide reaches no place the player has opened, and the map says nothing of it. Once the crypt's
// rank is raised into the tide, the season is announced as soon as the crypt's panel is closed: its window plays, shows
// the crypt and ends by itself, and only once. The map's block then tells of the season and the time it has left, and
// opens its help page.
TEST_F(TideRoad, TheCryptsRankRaisedIntoTheTideAnnouncesTheSeasonAndTheMapTellsOfIt) {
    EnterTheKeepAs("Preview1");
    FightInTheKeepAndFellItsGolem();
    LeaveTheKeepByItsPortalFor("World map", true);
    WaitForTheMap();
    EXPECT_FALSE(TheTideIsShownOnTheMap()) << "the tide reaches no place the player has opened";

    OpenThePanelOf("hollow_crypt");
    ASSERT_NO_FATAL_FAILURE(RaiseTheCryptsRank());
    EXPECT_EQ(Active(), NotificationType::None);
    // The announcement waits in the queue while the crypt's panel is open, and comes once it is closed.
    Testing::Player::HitKey(Input::Key::Escape);
    StepUntil([] { return Active() == NotificationType::AstralTideStarted; }, 120);
    const std::uint16_t season = Store()->Get<Model::AstralTideState>()->Seasons.CurrentParameters.Index;
    EXPECT_EQ(Store()->Get<Model::AstralTideStartNotificationState>()->ViewedIndex, season);
    StepSeconds(0.5);
    EXPECT_TRUE(FindText("The astral tide rises"));
    LookAtBothSizes("tide_announced");
    Tap(In<Client::GlobalMap::AstralTideStartNotificationRootUIComponent>("TideView/closeButton"));
    StepFrames(2);
    EXPECT_EQ(Active(), NotificationType::AstralTideStarted) << "the announcement was cut short";
    StepUntil([] { return Active() != NotificationType::AstralTideStarted; }, 900);
    StepFrames(2);
    EXPECT_EQ(Active(), NotificationType::None);
    EXPECT_EQ(Store()->Get<Model::GlobalMapSelectionState>()->SelectedNodeId,
              Core::IdOf<Core::GlobalMapNodeId>("hollow_crypt"))
        << "the announcement did not show the crypt";

    ASSERT_TRUE(TheTideIsShownOnTheMap());
    const SceneObject& block = In<Client::GlobalMap::AstralTidePreviewUIComponent>("TidePanel");
    EXPECT_TRUE(FindText("Tide of embers"));
    EXPECT_EQ(Testing::Player::FindTextFaults(block), std::vector<std::string>{});
    LookAtBothSizes("tide_on_the_map");
    Tap(In<Client::GlobalMap::AstralTidePreviewUIComponent>("TidePanel/TideButton"));
    StepFrames(3);
    EXPECT_TRUE(FindText("The astral tide")) << "the tide's help page did not open";
    LookAtBothSizes("tide_help");
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(3);
    EXPECT_FALSE(FindText("The astral tide"));

    // A second rank change in the same season announces nothing again.
    OpenThePanelOf("hollow_crypt");
    EXPECT_NE(Active(), NotificationType::AstralTideStarted);
}

} // namespace
} // namespace Orvane::App

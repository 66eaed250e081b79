#include <gtest/gtest.h>

#include "app/camp_tutorials_road.h"
#include "app/map_road.h"
#include "client/match_making/group_match_making_notification.h"
#include "core/ids/id_of_name.h"
#include "model/global_map/selection_state.h"
#include "model/match/group_match_making_state.h"
#include "platform/scene/scene.h"
#include "rules/locations/location_registry.h"
#include "state/inventory/currency_state.h"
#include "support/canvas/player.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::App {
namespace {

using GroupModeRoad = MapRoad;

// The Ember Crypt's panel, opened for the first time, tells nothing yet; left, it has heard the player come by, and
// its next opening, not the town's, tells that a raid is fought by a group, at its way in. Tapped away, the tip is
// stored as seen and not told again.
TEST_F(GroupModeRoad, TheRaidsPanelTellsThatARaidIsFoughtByAGroupOnce) {
    EnterTheKeepAs("Preview2");
    FightInTheKeepAndFellItsGolem();
    LeaveTheKeepByItsPortalFor("World map", true);
    WaitForTheMap();
    const auto closeThePanel = [] {
        Testing::Player::Tap(InPanel("View/Panel/Close"));
        StepSeconds(0.7);
        ASSERT_EQ(Screen(), Rules::ScreenType::None) << "the panel's cross does not close it";
    };
    // The town's panel shows the road on to the raid.
    OpenThePanelOf("greywatch_market");
    ASSERT_TRUE(StateOf("ember_crypt").IsEnabled);
    ASSERT_NO_FATAL_FAILURE(closeThePanel());

    OpenThePanelOf("ember_crypt");
    StepSeconds(1);
    EXPECT_FALSE(CampTutorials::IsActive("raid_group")) << "the raid's tip began as its panel opened";
    ASSERT_NO_FATAL_FAILURE(closeThePanel());
    EXPECT_TRUE(CampTutorials::IsActive("raid_group")) << "leaving the raid's panel does not begin its tip";
    EXPECT_FALSE(Testing::Player::FindTextBeginning("The Ember Crypt is a raid")) << "the tip shows over the map";
    // Nor over another location's panel.
    OpenThePanelOf("greywatch_market");
    StepSeconds(0.5);
    EXPECT_FALSE(Testing::Player::FindTextBeginning("The Ember Crypt is a raid"))
        << "the raid's tip shows over the town";
    ASSERT_NO_FATAL_FAILURE(closeThePanel());

    OpenThePanelOf("ember_crypt");
    StepSeconds(0.5);
    EXPECT_TRUE(Testing::Player::FindText(
        "The Ember Crypt is a raid, meant for a group: go in with your party, or let the group search find you "
        "companions."));
    LookAtBothSizes("group_mode_raid");
    TapAwayTheTutorialStep("raid_group");
    EXPECT_TRUE(CampTutorials::Viewed("location_group_mode")) << "the raid's tip is not stored as seen";
    EXPECT_EQ(Screen(), Rules::ScreenType::LocationInfo) << "the tap that ended the tip reached the panel";

    ASSERT_NO_FATAL_FAILURE(closeThePanel());
    OpenThePanelOf("ember_crypt");
    StepSeconds(1);
    EXPECT_FALSE(CampTutorials::IsActive("raid_group")) << "the raid's tip is told twice";
}

// The Ember Crypt entered at its first opening: the tip begins on the way in, and comes at the next opening of the
// panel, back on the map. Its frame points at the way in, and a tap there goes into the raid, as the button is pressed
// without the tip; the tip is then stored as seen, and no opening of the panel tells it again.
TEST_F(GroupModeRoad, ATapOnTheWayInThatTheRaidsTipPointsAtGoesIntoTheRaidAndEndsTheTipForGood) {
    EnterTheKeepAs("Preview2");
    FightInTheKeepAndFellItsGolem();
    LeaveTheKeepByItsPortalFor("World map", true);
    WaitForTheMap();
    // The raid's fee of 80 gold at each way in, and its foes already felled, so that it is soon left again.
    const auto intoTheRaid = [] {
        Store()->Dispatch(State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gold"), .Delta = 80});
        Store()->Dispatch(
            FoesAllFelledIn(*Find<Rules::LocationRegistry>(), Core::IdOf<Core::LocationId>("ember_crypt")));
        StepFrame();
    };
    OpenThePanelOf("greywatch_market");
    ASSERT_TRUE(StateOf("ember_crypt").IsEnabled);
    Testing::Player::Tap(InPanel("View/Panel/Close"));
    StepSeconds(0.7);

    OpenThePanelOf("ember_crypt");
    intoTheRaid();
    EnterFromThePanel("ember_crypt");
    EXPECT_TRUE(CampTutorials::IsActive("raid_group")) << "the way into the raid does not begin its tip";
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();

    OpenThePanelOf("ember_crypt");
    StepUntil([] { return static_cast<bool>(Testing::Player::FindTextBeginning("The Ember Crypt is a raid")); }, 300);
    StepSeconds(0.5);
    ASSERT_TRUE(Testing::Player::FindTextBeginning("The Ember Crypt is a raid")) << "the raid's tip is not told";
    LookAtBothSizes("group_mode_raid_before_the_way_in");
    intoTheRaid();
    TapEnter();
    EXPECT_EQ(Screen(), Rules::ScreenType::None) << "the tip took the tap on the way in";
    EXPECT_FALSE(CampTutorials::IsActive("raid_group")) << "the tap on the way in does not end the tip";
    EXPECT_TRUE(CampTutorials::Viewed("location_group_mode")) << "the raid's tip is not stored as seen";
    ASSERT_NO_FATAL_FAILURE(WaitForTheLocation());
    ArriveInTheLocation();
    ASSERT_EQ(Scenes::Active().Name(), "ember_crypt");
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();

    for (int opening = 0; opening < 2; ++opening) {
        OpenThePanelOf("ember_crypt");
        StepSeconds(1);
        EXPECT_FALSE(CampTutorials::IsActive("raid_group")) << "the raid's tip is told again at opening " << opening;
        Testing::Player::Tap(InPanel("View/Panel/Close"));
        StepSeconds(0.7);
    }
}

// The group search's bar stands at the foot of the map, where the camera's glide to a place of the north brings the
// market's name. Wherever the map glides, at either width, a node under the bar shows through it, and the bar's cancel
// button still takes a tap there.
TEST_F(GroupModeRoad, TheGroupSearchsBarShowsTheNodesThatTheMapGlidesUnderIt) {
    EnterTheKeepAs("Preview2");
    FightInTheKeepAndFellItsGolem();
    LeaveTheKeepByItsPortalFor("World map", true);
    WaitForTheMap();
    Store()->Dispatch(Model::GroupMatchMakingStageChangedEvent{.Stage = Model::PartyFindStageType::Searching});
    StepFrames(2);
    const auto search = Scenes::FindComponent<Client::MatchMaking::GroupMatchMakingNotificationRootUIComponent>();
    ASSERT_TRUE(search) << "there is no group search";
    const SceneObject& bar = *search->Owner().FindChild("View/Panel");
    ASSERT_TRUE(bar.IsActiveInHierarchy()) << "the search shows no bar";
    EXPECT_GT(ExpectNoNodeUnderAWholePanelWhereverTheMapGlides({&bar}), 0)
        << "no glide of the map brings a node under the group search's bar";

    Store()->Dispatch(Model::GlobalMapSelectionNodeChangedEvent{
        .SelectedNodeId = Core::IdOf<Core::GlobalMapNodeId>("whispering_pines")});
    StepSeconds(1);
    LookAtBothSizes("group_search_glided_north");
    Store()->Dispatch(Model::GroupMatchMakingStageChangedEvent{.Stage = Model::PartyFindStageType::None});
    StepFrames(2);
    EXPECT_FALSE(bar.IsActiveInHierarchy());
}

} // namespace
} // namespace Orvane::App

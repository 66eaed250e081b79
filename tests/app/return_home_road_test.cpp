#include <gtest/gtest.h>

#include "app/camp_tutorials_road.h"
#include "app/map_road.h"
#include "battle/core/life/health_change.h"
#include "battle/core/world/battle_group.h"
#include "client/global_map/nodes/nodes_state.h"
#include "core/ids/id_of_name.h"
#include "model/flow/flow_events.h"
#include "model/screens/notification_state.h"
#include "platform/scene/scene.h"
#include "state/tutorial/tutorial_state.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::App {
namespace {

// A new player brought home by the elder's call who walks out of the camp onto the map before speaking to him.
struct ReturnHomeRoad : MapRoad {
    // The first foe falls to the attack button, the rest of the keep and then its golem where they stand.
    static void WinTheKeepAndFellItsGolem() {
        ASSERT_TRUE(FellTheNearestEnemy({"skeleton", "wolf"}));
        for (const std::string_view kind : {"skeleton", "wolf", "cultist", "keep_golem"}) {
            for (const Ecs::Entity foe : Units(kind)) {
                World().Write<Battle::HealthChangeRequestElement>(foe).Add(
                    {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = PlayerUnit()});
                StepSeconds(0.5);
            }
        }
        StepSeconds(1);
    }
};

// Brought home by the elder's call, a player who walks out of the camp before speaking to him goes out onto the map,
// where the elder tells the way back and the map comes to the camp; the step tapped away, the camp's panel leads home,
// where the elder still waits.
TEST_F(ReturnHomeRoad, OnTheMapBeforeComingHomeTheElderTellsTheWayThere) {
    EnterTheKeepAs("Preview1");
    ASSERT_NO_FATAL_FAILURE(WinTheKeepAndFellItsGolem());
    ASSERT_EQ(CampTutorials::ActiveQuest(), Core::IdOf<Core::QuestId>("speak_with_the_elder"));
    // The elder's call home comes first, still in the keep, and the keep's portal leads home at once.
    StepUntil([] { return Screen() == Rules::ScreenType::NpcDialogue; }, 600);
    CampTutorials::ReadTheDialogueToItsEnd();
    const Handle<Battle::BattleGroup> keep = CurrentBattle();
    ASSERT_NO_FATAL_FAILURE(FollowTheEldersCallThroughTheKeepsPortal());
    StepUntil([&] { return !keep && CurrentBattle() && Find<Model::LoadCompleted>(); }, 6000);
    ArriveInTheLocation();
    ASSERT_EQ(Scenes::Active().Name(), "lantern_camp") << "the elder's call did not lead home";
    // Out of the camp again before the elder has been spoken to: its way out asks where to, and the map opens.
    ASSERT_NO_FATAL_FAILURE(LeaveByTheMinimapFor("World map"));
    StepUntil([] { return Scenes::Active().Name() == "GlobalMap" && Screen() == Rules::ScreenType::NpcDialogue; },
              6000);
    ASSERT_EQ(Scenes::Active().Name(), "GlobalMap") << "the camp's way out did not lead onto the map";
    ASSERT_EQ(Screen(), Rules::ScreenType::NpcDialogue) << "the elder does not speak on the map";
    StepSeconds(6);
    EXPECT_TRUE(Testing::Player::FindText(
        "You are out on the wide land, friend. Our camp is the lantern in the hills: go to it and come in, and we "
        "shall speak by the fire."));
    LookAtBothSizes("return_home_elder");
    CampTutorials::ReadTheDialogueToItsEnd();
    StepSeconds(1);
    ASSERT_TRUE(CampTutorials::IsActive("home_on_map"));
    EXPECT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::None)
        << "a window of the keep stays active on the map";
    EXPECT_TRUE(Testing::Player::FindText("Lantern Camp, your home: tap it on the map to go there."));
    EXPECT_LT(glm::length(MapTarget() - NodePosition("lantern_camp")), 1.0f) << "the map does not come to the camp";
    LookAtBothSizes("return_home_step");
    // A tap beside the camp is taken by the step and goes nowhere; the one tap on the camp, as the step says, ends
    // the step and opens the camp's panel, which leads home.
    Testing::Player::Tap(Testing::Player::Spot(960, 1040));
    StepFrames(3);
    EXPECT_TRUE(CampTutorials::IsActive("home_on_map")) << "a tap beside the camp ended the step";
    EXPECT_EQ(Screen(), Rules::ScreenType::None) << "a tap beside the camp reached the map";
    Testing::Player::Tap(NodeOnScreen("lantern_camp"));
    StepSeconds(0.7);
    EXPECT_FALSE(CampTutorials::IsActive("home_on_map")) << "the tap on the camp does not end the step";
    ASSERT_EQ(Screen(), Rules::ScreenType::LocationInfo) << "the tap on the camp does not open it";
    EnterFromThePanel("lantern_camp");
    EXPECT_EQ(CampTutorials::ActiveQuest(), Core::IdOf<Core::QuestId>("speak_with_the_elder"));
}

} // namespace
} // namespace Orvane::App

#include <gtest/gtest.h>

#include "app/camp_tutorials_road.h"
#include "client/battle_hud/hud_root.h"
#include "client/crafting/stations/craft_screen.h"
#include "core/ids/id_of_name.h"
#include "core/store/store.h"
#include "model/screens/notification_state.h"
#include "platform/canvas/pointers.h"
#include "rules/quests/quest_registry.h"
#include "services/quests/quest_service.h"
#include "state/quests/quests_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/canvas/player.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::App {
namespace {

// A new warden home in Lantern Camp, with the start tutorial's quests before the camp's work done as they would be.
struct CampTutorialsRoad : Road {
    void ComeHomeForTheCampsWork() {
        StartInTheKeep();
        GoFromTheKeepToTheCamp();
        const Core::QuestId chest = Core::IdOf<Core::QuestId>("mend_the_chest");
        for (int quest = 0; quest < 8 && CampTutorials::ActiveQuest() != chest; ++quest) {
            Services::AddFullQuestProgress(*Find<Services::IQuestService>(), CampTutorials::ActiveQuest(),
                                           *Find<Rules::QuestRegistry>(), *Store()->Get<State::QuestsState>());
            StepFrames(3);
        }
        ASSERT_EQ(CampTutorials::ActiveQuest(), chest);
    }
};

// The trader asks for the chest; mended, it opens on its two steps, and the trader's thanks follow. The workbench's
// first order shows its button and then its hurry, which ends by itself once the ingot is ready. At the smith's
// anvil the answer, the weapon and the ingot are framed in turn and the level is raised for nothing; each tutorial is
// stored as seen, and the road north is the next quest. It sends the player out by the map: the first tap on the map
// asks where to, and the question whether the player enjoys the game does not come in between.
TEST_F(CampTutorialsRoad, TheChestTheWorkbenchAndTheAnvilEachExplainThemselvesOnce) {
    ComeHomeForTheCampsWork();
    ASSERT_NO_FATAL_FAILURE(CampTutorials::MendTheChest("camp_tutorials"));
    ASSERT_NO_FATAL_FAILURE(CampTutorials::WorkTheBench("camp_tutorials"));
    ASSERT_NO_FATAL_FAILURE(CampTutorials::RaiseTheBlade("camp_tutorials"));

    ASSERT_EQ(CampTutorials::ActiveQuest(), Core::IdOf<Core::QuestId>("reach_greywatch"));
    const Handle<SceneObject> minimap =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild(
            "Root/Minimap");
    StepUntil([&] { return !Canvas::Pointers::IsShielded(Testing::Player::Spot(*minimap).Point); }, 600);
    Testing::Player::Tap(*minimap);
    StepFrames(30);
    EXPECT_NE(Store()->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::RateUs);
    EXPECT_FALSE(Testing::Player::FindText("Enjoying Orvane?")) << "the rating question took the tap on the map";
    EXPECT_TRUE(Testing::Player::FindText("Where to?")) << "the tap on the map did not ask where to";
}

// A player who closes the workbench while its hurry is pointed out leaves the order to work on: the cross ends the
// hurry and with it the bench's tutorial, and the bench opened again does not point at the hurry once more.
TEST_F(CampTutorialsRoad, TheBenchClosedDuringItsHurryEndsTheHurry) {
    ComeHomeForTheCampsWork();
    ASSERT_NO_FATAL_FAILURE(CampTutorials::MendTheChest("camp_hurry"));
    ASSERT_NO_FATAL_FAILURE(CampTutorials::StartTheBenchsOrder("camp_hurry"));
    Testing::Player::Tap(In<Client::Crafting::EquipmentCraftRootUIComponent>("View/Close"));
    StepFrames(3);
    EXPECT_NE(ActiveScreen(), Rules::ScreenType::EquipmentCraft) << "the cross did not close the bench";
    EXPECT_FALSE(CampTutorials::IsActive("craft_speed_up")) << "the hurry stays after the bench was closed";
    EXPECT_TRUE(CampTutorials::Viewed("equipment_craft_tutorial"));
    CampTutorials::BackToTheWorld();
    CampTutorials::Use(CampTutorials::Workbench, Vector3(-1, 0, 0));
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::EquipmentCraft);
    StepSeconds(0.5);
    EXPECT_FALSE(CampTutorials::IsActive("craft_speed_up")) << "the bench opened again points at the hurry";
}

// The ingot collected, the player closes what the collect opened and then the bench: each close is one tap, and the
// bench's own cross closes the bench, whatever the collect left behind it.
TEST_F(CampTutorialsRoad, OneCloseAfterTheCollectClosesTheBench) {
    ComeHomeForTheCampsWork();
    ASSERT_NO_FATAL_FAILURE(CampTutorials::MendTheChest("camp_collect"));
    ASSERT_NO_FATAL_FAILURE(CampTutorials::StartTheBenchsOrder("camp_collect"));
    StepSeconds(31);
    using Craft = Client::Crafting::EquipmentCraftRootUIComponent;
    Testing::Player::Tap(In<Craft>("View/Details/Progress/Collect"));
    StepSeconds(1);
    ASSERT_EQ(CampTutorials::ActiveQuest(), Core::IdOf<Core::QuestId>("raise_your_blade"));
    ASSERT_TRUE(Testing::Player::FindText("You received")) << "the collect did not show what it gave";
    // Anywhere on the window continues: here below its words.
    Testing::Player::Tap({960, 1000});
    StepFrames(3);
    ASSERT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::None)
        << "the tap did not close what the collect showed";
    Testing::Player::Tap(In<Craft>("View/Close"));
    StepFrames(3);
    EXPECT_NE(ActiveScreen(), Rules::ScreenType::EquipmentCraft)
        << "one tap on the cross after the collect left the bench open";
}

} // namespace
} // namespace Orvane::App

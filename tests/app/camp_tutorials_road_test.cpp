#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/camp_tutorials_road.h"
#include "battle/client/interaction/interaction_providers.h"
#include "battle/client/interaction/player_interaction.h"
#include "client/altar/altar_interaction.h"
#include "client/battle_hud/hud_root.h"
#include "client/crafting/stations/craft_screen.h"
#include "client/item_widgets/battle_item_widgets.h"
#include "client/quest_objects/quest_object_components.h"
#include "client/quests/quest_in_world_icons.h"
#include "core/ids/id_of_name.h"
#include "core/store/store.h"
#include "model/screens/notification_state.h"
#include "platform/canvas/pointers.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/component_search.h"
#include "rules/quests/quest_registry.h"
#include "services/quests/quest_service.h"
#include "state/quests/quests_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"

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
            // The stone's wood is shown as it is given.
            if (Store()->Get<Model::NotificationState>()->ActiveNotification == Rules::NotificationType::ItemReceived) {
                TapThroughTheReceivedItems();
            }
        }
        ASSERT_EQ(CampTutorials::ActiveQuest(), chest);
    }
};

// Sent to the old stone, a newcomer stops wherever the compass hides, within two metres of it, and on its west side
// that is nearer the altar of desires than the stone: the hand button offers the stone all round, and a tap reads it
// rather than opening the altar. Read, the stone leaves the button to the altar.
TEST_F(CampTutorialsRoad, TheOldStoneTakesTheButtonFromTheAltarBesideIt) {
    StartInTheKeep();
    GoFromTheKeepToTheCamp();
    const Core::QuestId stoneQuest = Core::IdOf<Core::QuestId>("read_the_old_stone");
    for (int quest = 0; quest < 4 && CampTutorials::ActiveQuest() != stoneQuest; ++quest) {
        Services::AddFullQuestProgress(*Find<Services::IQuestService>(), CampTutorials::ActiveQuest(),
                                       *Find<Rules::QuestRegistry>(), *Store()->Get<State::QuestsState>());
        StepFrames(3);
        if (Store()->Get<Model::NotificationState>()->ActiveNotification == Rules::NotificationType::ItemReceived) {
            TapThroughTheReceivedItems();
        }
    }
    ASSERT_EQ(CampTutorials::ActiveQuest(), stoneQuest);
    // The elder tells of the stone first.
    for (int frame = 0; frame < 120 && ActiveScreen() != Rules::ScreenType::NpcDialogue; ++frame) {
        StepFrame();
    }
    if (ActiveScreen() == Rules::ScreenType::NpcDialogue) {
        CampTutorials::ReadTheDialogueToItsEnd();
    }
    StepSeconds(1);
    const auto stone = Scenes::FindComponent<Client::QuestObjects::QuestObjectGroup>();
    const auto altar = Scenes::FindComponent<Client::Altar::AltarDesiresGroup>();
    ASSERT_TRUE(stone && altar) << "the camp has no old stone or no altar";
    const Vector3 place = stone->GetTransform().Position();
    const Ecs::Entity stoneEntity = stone->Cast<Battle::InteractableObjectEntity>()->Entity;
    // Walked back from it until the stone stands at the very top of the view, the stone keeps its mark whole under the
    // screen's top edge, over the stone, at 16:9 and 20:9.
    const auto mark = stone->Owner().GetComponentInChildren<Client::Quests::InWorldQuestIconProvider>();
    ASSERT_TRUE(mark) << "the old stone has no quest mark";
    const Vector2 size{Render::Screen::Size()};
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        bool atTheTop = false;
        for (float back = 2; back < 14 && !atTheTop; back += 0.25f) {
            PutThePlayerAt(place - Vector3(0, 0, back));
            StepSeconds(0.4f);
            const float top = Render::Camera::Main()->WorldToScreen(place + Vector3(0, 0.85f, 0)).y;
            if (top < 1080 - 120 || top > 1080 - 10) {
                continue;
            }
            atTheTop = true;
            const Rect shown = mark->ShownBox();
            ASSERT_GT(shown.Height, 0) << "the stone's mark is not shown at " << width;
            EXPECT_LE(shown.Y + shown.Height, 1080.0f)
                << "the stone's mark is cut by the top edge at " << width << ", " << back << " m south of it";
            EXPECT_GT(shown.Y, top - 4) << "the stone's mark lies on the stone at " << width;
            Testing::Picture::Take(fmt::format("camp_stone_at_the_top_{}", width));
        }
        EXPECT_TRUE(atTheTop) << "no place south of the stone has it at the top of the view at " << width;
    }
    Render::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    const auto glows = [] {
        const auto interact = Scenes::FindComponent<Client::ItemWidgets::InteractionUIComponent>();
        return interact && interact->Owner().FindChild("View/QuestBack")->IsActiveInHierarchy();
    };
    struct Side {
        const char* Name;
        Vector3 Offset;
    };
    for (const Side& side : {Side{"south", {0, 0, -1.8f}}, Side{"east", {1.4f, 0, 0}},
                             Side{"west, by the altar", {-1.6f, 0, 0}}, Side{"north-west", {-1.5f, 0, 1.3f}}}) {
        const Vector3 stood = place + side.Offset;
        PutThePlayerAt(stood);
        StepSeconds(0.5);
        EXPECT_EQ(World().Get<Battle::InteractTarget>(PlayerUnit()).Value, stoneEntity)
            << "on the stone's " << side.Name << " side the button offers something else";
        EXPECT_TRUE(glows()) << "the button does not glow on the stone's " << side.Name << " side";
    }
    PutThePlayerAt(place + Vector3(-1.6f, 0, 0));
    StepSeconds(0.5);
    Testing::Picture::Take("camp_stone_beside_the_altar");
    Testing::Player::Tap(
        *Scenes::FindComponent<Client::ItemWidgets::InteractionUIComponent>()->Owner().FindChild("View/Press"));
    for (int frame = 0; frame < 300 && CampTutorials::ActiveQuest() == stoneQuest; ++frame) {
        StepFrame();
    }
    EXPECT_NE(ActiveScreen(), Rules::ScreenType::AltarDesires) << "the tap beside the altar opened the altar";
    EXPECT_EQ(CampTutorials::ActiveQuest(), Core::IdOf<Core::QuestId>("mend_the_chest"))
        << "the tap beside the altar did not read the stone";
    // Read, the stone is done with: the button goes to the altar beside it, which is no longer kept out of reach.
    StepSeconds(0.5);
    EXPECT_NE(World().Get<Battle::InteractTarget>(PlayerUnit()).Value, stoneEntity)
        << "the stone, once read, keeps the button, which does nothing";
    EXPECT_EQ(World().Get<Battle::InteractTarget>(PlayerUnit()).Value,
              altar->Cast<Battle::InteractableObjectEntity>()->Entity)
        << "the altar beside the read stone is not offered";
}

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

#include <gtest/gtest.h>

#include "app/road.h"
#include "battle/core/movement/nav_agent.h"
#include "client/npc/dialogue_orchestration.h"
#include "client/npc/npc_spawning.h"
#include "client/npc_dialogue/dialogue_screen.h"
#include "configuration/core/location_constant.h"
#include "core/ids/id_of_name.h"
#include "model/flow/flow_events.h"
#include "model/match/location_requests.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "platform/canvas/button.h"
#include "platform/render/screen.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "state/npcs/npcs_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/canvas/player.h"
#include "support/location/waiting_components.h"
#include "support/render/picture.h"

// Each test of this file is a CTest entry of its own, so that the roads run side by side.

namespace Orvane::App {
namespace {

using Testing::Player::FindText;
using Testing::Player::Tap;
using Testing::Player::TapText;

// From the keep home to the camp, where its folk stand.
struct CampRoad : Road {
    void GoHome(Core::QuestId tutorialQuest = {}) {
        StartInTheKeep();
        if (tutorialQuest.Value != 0) {
            Store()->Dispatch(State::TutorialQuestChangedEvent{.QuestId = tutorialQuest});
        }
        const Handle<Battle::BattleGroup> keep = CurrentBattle();
        StaticGroup::Instance()->Send(
            Model::LocationMatchMakingRequest{.LocationId = Configuration::LocationConstant::HomeLocationId});
        StepUntil([&] { return !keep && CurrentBattle() && Find<Model::LoadCompleted>(); }, 6000);
        ArriveInTheLocation();
        ASSERT_EQ(Scenes::Active().Name(), "lantern_camp");
    }

    // A step in front of the character, on the side of the road in.
    static void StandBefore(const Model::NpcPlacementState& npc) {
        Battle::NavMeshAgentExtensions::SetPosition(World(), World().Get<Battle::NavMeshAgentReference>(PlayerUnit()),
                                                    npc.Position - Vector3(0, 0, 1.5f), {});
        StepSeconds(0.5);
    }

    static std::vector<Handle<Client::Npc::NpcGroup>> Folk() {
        return CurrentBattle()->Owner().GetComponentsInChildren<Client::Npc::NpcGroup>();
    }

    static Handle<Client::NpcDialogue::DialogueAnimationUIComponent> Pages() {
        return Scenes::FindComponent<Client::NpcDialogue::DialogueAnimationUIComponent>();
    }
};

// Each of the camp's folk stands once at its spawner with its plate. The trader greets a newcomer with her lines
// typed out, the next button waits a moment after each page, and her answers come on the last page. Dialogues that
// come meanwhile wait for the open one, in their order. Her shop opens from the answers, and the back key leaves it.
// The smith's forge waits for the end of the tutorial: until then he says his locked line.
TEST_F(CampRoad, ANewcomerTalksWithTheTraderAndTheSmith) {
    // As after the keep: the tutorial's last quest, the golem, is the one under way.
    GoHome(Core::IdOf<Core::QuestId>("slay_the_golem"));
    const auto folk = Folk();
    ASSERT_EQ(folk.size(), 3u) << "each of the camp's folk once";
    EXPECT_EQ(Store()->Get<Model::SpawnedNpcsState>()->Npcs.Count(), 3);
    for (const char* plate : {"Brann", "Mira", "Oswin"}) {
        EXPECT_TRUE(FindText(plate)) << plate << " has no plate";
    }
    Testing::Picture::Take("npc_road_camp_folk");

    const Core::NpcId trader = Core::IdOf<Core::NpcId>("camp_trader");
    StandBefore(Store()->Get<Model::SpawnedNpcsState>()->Npcs.At(trader));
    Testing::Player::HitKey(Input::Key::F);
    StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 300);
    StepFrames(3);
    EXPECT_TRUE(FindText("Mira the Trader"));
    const Handle<Client::NpcDialogue::DialogueAnimationUIComponent> pages = Pages();
    ASSERT_TRUE(pages);
    const Handle<Canvas::Text> line =
        pages->Owner().FindChild("Swap/Return/Panel/Text/Message")->GetComponent<Canvas::Text>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->GetText(), "A new face at the lanterns! I trade what the woods give for what the crypts hide.");
    EXPECT_LT(line->VisibleCharacters(), 20) << "the greeting is not typed out";
    EXPECT_TRUE(Store()->Get<State::NpcsState>()->NpcStates.At(trader).IsFirstInteractionCompleted);

    // Next does nothing for the first 0.7 s of a page; then it shows the rest of a page still typing, and then turns.
    EXPECT_FALSE(pages->CanGoToNextMessage());
    pages->OnNextClick();
    EXPECT_EQ(pages->PageIndex(), 0);
    StepSeconds(0.75);
    ASSERT_TRUE(pages->CanGoToNextMessage());
    pages->OnNextClick();
    StepFrames(2);
    EXPECT_EQ(pages->PageIndex(), 0) << "the first tap ends the typing";
    EXPECT_GT(line->VisibleCharacters(), 60);
    Testing::Picture::Take("npc_road_trader_greeting");
    Tap(*pages->Owner().FindChild("Swap/Return/Panel/Next"));
    EXPECT_EQ(pages->PageIndex(), 1) << "the second turns the page";
    StepSeconds(3);
    ASSERT_TRUE(FindText("Trade")) << "the answers are not shown on the last page";
    Render::Screen::SetSize(2400, 1080);
    StepFrames(3);
    Testing::Picture::Take("npc_road_trader_answers_wide");
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
    Testing::Picture::Take("npc_road_trader_answers");

    // Two dialogues that come now wait behind the open one, and show in their order as each is closed; the smith's
    // takes the panel through the change of speakers.
    const Ref<Client::Npc::DialogueOrchestratorService> orchestrator = Find<Client::Npc::DialogueOrchestratorService>();
    ASSERT_TRUE(orchestrator);
    const Core::NpcId smith = Core::IdOf<Core::NpcId>("camp_smith");
    orchestrator->AddDialogue(Model::DialogueParameters(Core::IdOf<Core::DialogueId>("smith_tend"), smith));
    orchestrator->AddDialogue(Model::DialogueParameters(Core::IdOf<Core::DialogueId>("trader_pack"), trader));
    EXPECT_EQ(orchestrator->QueuedCount(), 2);
    Tap(*pages->Owner().FindChild("Swap/Return/Panel/Skip"));
    StepSeconds(1);
    EXPECT_EQ(line->GetText(), "Steel wants tending, like a fire. Show me yours.");
    EXPECT_TRUE(FindText("Brann the Smith"));
    pages->OnSkipButtonClick();
    StepSeconds(1);
    EXPECT_EQ(line->GetText(), "My pack is full of good things. Have a look.");
    pages->OnSkipButtonClick();
    StepFrames(3);
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None);
    EXPECT_EQ(orchestrator->QueuedCount(), 0);

    // Her shop: the dialogue closes first, then the shop is chosen and its screen opens; back leaves it.
    StepSeconds(1);
    Testing::Player::HitKey(Input::Key::F);
    StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 300);
    StepSeconds(1);
    EXPECT_EQ(pages->PageIndex(), 0) << "the greeting again";
    TapText("Trade");
    StepFrames(2);
    EXPECT_FALSE(Store()->Get<Model::NPCDialogueState>()->DialogueParameters);
    EXPECT_EQ(Store()->Get<Model::SelectedNpcShopState>()->SelectedShopId, Core::IdOf<Core::NpcShopId>("camp_trader"));
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::NpcResourceExchanger);
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(3);
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None);

    // The smith's forge opens with the end of the tutorial; before it he only says that it is cold.
    StandBefore(Store()->Get<Model::SpawnedNpcsState>()->Npcs.At(smith));
    Testing::Player::HitKey(Input::Key::F);
    StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 300);
    StepFrames(3);
    EXPECT_EQ(line->GetText(), "The forge is cold today. Come back later.");
    EXPECT_FALSE(FindText("Forge"));
    pages->OnSkipButtonClick();
    StepFrames(3);
    Store()->Dispatch(State::TutorialCompletedEvent{});
    StepSeconds(1);
    Testing::Player::HitKey(Input::Key::F);
    StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 300);
    StepSeconds(1);
    EXPECT_TRUE(FindText("Forge")) << "the forge stays shut after the tutorial";
    Testing::Picture::Take("npc_road_smith_answers");
    EXPECT_TRUE(Testing::Player::FindTextFaults(pages->Owner()).empty());
}

// The elder keeps no shop: he says his locked line, the long welcome, page after page, and it has no skip button.
TEST_F(CampRoad, TheElderWelcomesThePlayerPageByPage) {
    GoHome();
    const Model::NpcPlacementState elder =
        Store()->Get<Model::SpawnedNpcsState>()->Npcs.At(Core::IdOf<Core::NpcId>("camp_elder"));
    StandBefore(elder);
    StepSeconds(0.3);
    Testing::Player::HitKey(Input::Key::F);
    StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 300);
    StepFrames(2);
    const Handle<Client::NpcDialogue::DialogueAnimationUIComponent> pages = Pages();
    ASSERT_TRUE(pages);
    EXPECT_FALSE(pages->Owner().FindChild("Swap/Return/Panel/Skip")->IsActiveSelf()) << "the welcome is skippable";
    StepSeconds(8);
    Testing::Picture::Take("npc_road_elder_welcome");
    int turns = 0;
    while (ActiveScreen() == Rules::ScreenType::NpcDialogue && turns < 10) {
        StepSeconds(1.1);
        pages->OnNextClick();
        StepSeconds(8);
        ++turns;
    }
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None);
    EXPECT_GE(turns, 2) << "the welcome fits one page";
}

} // namespace
} // namespace Orvane::App

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/road.h"
#include "battle/render/hud/unit_ui/unit_in_game_root_ui_component.h"
#include "battle/render/hud/unit_ui/unit_widget_spread.h"
#include "client/battle_hud/hud_root.h"
#include "core/ids/id_of_name.h"
#include "model/battle/player_in_game_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "platform/canvas/shown_box.h"
#include "platform/render/screen.h"
#include "state/tutorial/tutorial_state.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"
#include "ui/togglers/togglers.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::App {
namespace {

struct NewLevelRoad : Road {
    static Handle<SceneObject> OwnWidget() {
        const Relay::NetworkObjectId self = Store()->Get<Model::PlayerInGameState>()->Id;
        for (const Handle<Component>& found : Scenes::FindComponents(TypeId<Battle::UnitInGameRootUIComponent>())) {
            const auto widget = found.As<Battle::UnitInGameRootUIComponent>();
            if (widget->GetId() == self) {
                return Handle<SceneObject>(&widget->Owner());
            }
        }
        return {};
    }
};

// In the pines past the tutorial the battle's camera keeps the player under the middle of the HUD's row of buttons at
// 16:9, where the time left in the pass hangs under its button: the flash of a new level over the player's own bar
// lies under no part of the HUD at either shape of the screen, and stays whole on it.
TEST_F(NewLevelRoad, TheFlashOfANewLevelLiesUnderNoPartOfTheHUD) {
    StartInTheKeep();
    // Past the market that ends the tutorial, where the pass begins.
    Store()->Dispatch(State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation});
    CompleteTheTutorial();
    ASSERT_NO_FATAL_FAILURE(GoTo(Core::IdOf<Core::LocationId>("whispering_pines"), "whispering_pines"));
    const auto taskTold = [] {
        return std::ranges::any_of(Store()->Get<Model::ActiveTutorialStepsState>()->ActiveSteps,
                                   [](const Model::ActiveStep& active) {
                                       return active.Id == Core::IdOf<Core::TutorialStepId>("pines_goal");
                                   });
    };
    StepUntil(taskTold, 300);
    TapAwayTheTutorialStep("pines_goal");
    const Handle<SceneObject> widget = OwnWidget();
    ASSERT_TRUE(widget) << "the player has no widget";
    const Handle<SceneObject> words = widget->FindChild("Canvas/LevelUp/Words");
    ASSERT_TRUE(words);
    const SceneObject& hud =
        *CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild("Root");
    const Handle<SceneObject> timeLeft = hud.FindChild("Buttons/BattlePass/Toggle/Button/Timer");
    ASSERT_TRUE(timeLeft && timeLeft->IsActiveInHierarchy()) << "the pass shows no time left";
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        // As the new level's flash shows it, for its two seconds.
        words->SetActive(true);
        StepSeconds(0.5);
        std::vector<Ref<SceneObject>> front = HUDParts();
        front.push_back(timeLeft.Lock());
        const std::array<Ref<SceneObject>, 1> flash{words.Lock()};
        EXPECT_THAT(Testing::Player::FindCoverings(front, flash), testing::IsEmpty()) << width << "x1080";
        const Rect box = Canvas::ShownBoxOnScreen(std::array{words});
        EXPECT_TRUE(!box.IsEmpty() && box.X >= 0 && box.Y >= 0 && box.X + box.Width <= static_cast<float>(width) &&
                    box.Y + box.Height <= 1080)
            << "the flash is not whole on the screen at " << width;
        Testing::Picture::Take(fmt::format("road_new_level_{0}", width));
        words->SetActive(false);
        StepSeconds(0.5);
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
}

// The ring of what the player is doing, as the progress of mining, fills over the player's own bar: in the pines, at
// 16:9 under the middle of the HUD's row of buttons, it lies under no part of the HUD, the time left in the pass under
// its button among them, at either shape of the screen; nor does it lie on the bar.
TEST_F(NewLevelRoad, TheRingOfWhatThePlayerDoesLiesUnderNoPartOfTheHUD) {
    StartInTheKeep();
    Store()->Dispatch(State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation});
    CompleteTheTutorial();
    ASSERT_NO_FATAL_FAILURE(GoTo(Core::IdOf<Core::LocationId>("whispering_pines"), "whispering_pines"));
    StepUntil(
        [] {
            return std::ranges::any_of(Store()->Get<Model::ActiveTutorialStepsState>()->ActiveSteps,
                                       [](const Model::ActiveStep& active) {
                                           return active.Id == Core::IdOf<Core::TutorialStepId>("pines_goal");
                                       });
        },
        300);
    TapAwayTheTutorialStep("pines_goal");
    const Handle<SceneObject> widget = OwnWidget();
    ASSERT_TRUE(widget) << "the player has no widget";
    const SceneObject& hud =
        *CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild("Root");
    const Handle<SceneObject> timeLeft = hud.FindChild("Buttons/BattlePass/Toggle/Button/Timer");
    ASSERT_TRUE(timeLeft && timeLeft->IsActiveInHierarchy()) << "the pass shows no time left";
    for (const std::string_view path : {"Canvas/Interaction/Ring"}) {
        const Handle<SceneObject> ring = widget->FindChild(path);
        ASSERT_TRUE(ring) << path;
        const Handle<UI::CanvasGroupToggler> toggler = ring->GetComponent<UI::CanvasGroupToggler>();
        ASSERT_TRUE(toggler) << path;
        for (const int width : {1920, 2400}) {
            Render::Screen::SetSize(width, 1080);
            toggler->SetVisible(true);
            StepFrames(3);
            std::vector<Ref<SceneObject>> front = HUDParts();
            front.push_back(timeLeft.Lock());
            const std::array<Ref<SceneObject>, 1> shown{ring.Lock()};
            EXPECT_THAT(Testing::Player::FindCoverings(front, shown), testing::IsEmpty())
                << path << " at " << width << "x1080";
            const Rect box = Canvas::ShownBoxOnScreen(std::array{ring});
            const Rect bar = Battle::ShownOwnUnitBarBox();
            ASSERT_FALSE(box.IsEmpty() || bar.IsEmpty()) << path << " at " << width;
            EXPECT_FALSE(box.Overlaps(bar)) << path << " lies on the player's bar at " << width;
            Testing::Picture::Take(fmt::format("road_own_ring_{0}", width));
            toggler->SetVisible(false);
        }
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
}

} // namespace
} // namespace Orvane::App

// Each test of this file is a CTest entry of its own
#include <algorithm>
#include <array>
#include <optional>

#include <gtest/gtest.h>

#include "app/map_road.h"
#include "battle/render/hud/unit_ui/unit_in_game_root_ui_component.h"
#include "battle/render/hud/unit_ui/unit_widget_spread.h"
#include "client/minimap/minimap_hints.h"
#include "client/start/content_start_activators.h"
#include "model/battle/player_in_game_state.h"
#include "model/flow/load_operations_state.h"
#include "platform/base/clock.h"
#include "platform/canvas/shown_box.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "support/canvas/player.h"

// A new player arrives in the keep: the load is covered, and once it has ended the HUD names the location for its
// few seconds, where the player sees it and clear of the player's own bar and the tutorial's sign over its head.
namespace Orvane::App {
namespace {

struct KeepArrival : MapRoad {
    static Handle<SceneObject> NamePlate() {
        const Handle<Client::Minimap::MinimapLocationPreviewUIComponent> preview =
            CurrentBattle()
                ? CurrentBattle()->Owner().GetComponentInChildren<Client::Minimap::MinimapLocationPreviewUIComponent>()
                : nullptr;
        return preview ? preview->Owner().FindChild("Shown") : nullptr;
    }

    static bool IsNameShown() {
        const Handle<SceneObject> shown = NamePlate();
        return shown && shown->IsActiveInHierarchy();
    }

    // The bar over the player's own unit, where the screen shows it.
    static Rect PlayersBar() {
        const Relay::NetworkObjectId self = Store()->Get<Model::PlayerInGameState>()->Id;
        for (const Handle<Component>& found : Scenes::FindComponents(TypeId<Battle::UnitInGameRootUIComponent>())) {
            if (found.As<Battle::UnitInGameRootUIComponent>()->GetId() == self) {
                return Battle::ShownBoxOnScreen(*found->Owner().GetComponent<Battle::UnitWidgetFootprint>());
            }
        }
        return {};
    }

    // The tutorial's sign over the player's head: the mark stands from 3.2 to 4.3 m up, some 0.3 m across.
    static Rect PlayersSign() {
        const Vector3 at = PlayerPosition();
        const Handle<Render::Camera> camera = Render::Camera::Main();
        const Vector3 low = camera->WorldToScreen(at + Vector3{-0.3f, 3.2f, 0});
        const Vector3 high = camera->WorldToScreen(at + Vector3{0.3f, 4.3f, 0});
        return Rect::FromCorners({std::min(low.x, high.x), std::min(low.y, high.y)},
                                 {std::max(low.x, high.x), std::max(low.y, high.y)});
    }

    // The name lies clear of the player's bar and of the sign over the player's head, on a screen of each shape.
    static void ExpectTheNameClearOfThePlayer() {
        for (const int width : {1920, 2400}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(3);
            const Rect name = Canvas::ShownBoxOnScreen(std::array{NamePlate()});
            const Rect bar = PlayersBar();
            ASSERT_FALSE(name.IsEmpty()) << "the location's name is not shown at " << width;
            ASSERT_FALSE(bar.IsEmpty()) << "the player's bar is not shown at " << width;
            EXPECT_FALSE(name.Overlaps(bar)) << "the location's name lies on the player's bar at " << width;
            EXPECT_FALSE(name.Overlaps(PlayersSign()))
                << "the location's name lies on the sign over the player at " << width;
        }
        Render::Screen::SetSize(1920, 1080);
    }

    static bool IsCovered() {
        const auto loads = Store()->Get<Model::LoadOperationsState>();
        return !loads || !loads->IsGameLogicLoaded || ShownOnTheStaticCanvas("LoadingScreen/Root") ||
               ShownOnTheStaticCanvas("StageTransition/Root");
    }
};

// The name's seconds are counted from the end of the load: not one of them passes under the stage transition.
TEST_F(KeepArrival, TheLocationsNameIsShownForItsSecondsOnceTheLoadHasEnded) {
    Start();
    StepUntilFirstScene();
    WaitForTheLoadingScreen();
    ChooseTheClass("Preview1");
    Testing::Player::Tap(
        Client::StaticUIActivator::CanvasInstance()->FindChild("NameChange/View/Panel/Buttons/Confirm"));
    std::optional<double> uncovered;
    std::optional<double> hidden;
    for (int frame = 0; frame < 900 && !hidden; ++frame) {
        StepFrame();
        const bool isShown = IsNameShown();
        if (IsCovered()) {
            EXPECT_FALSE(isShown) << "the location's name is counted down under the cover of the load";
            continue;
        }
        if (!uncovered) {
            uncovered = Clock::PreciseTime();
            EXPECT_TRUE(isShown) << "the location's name is not shown as the load ends";
            // Once the camera has come to the player.
            StepSeconds(1);
            ExpectTheNameClearOfThePlayer();
        } else if (!isShown) {
            hidden = Clock::PreciseTime();
        }
    }
    ASSERT_TRUE(uncovered) << "the load never ended";
    ASSERT_TRUE(hidden) << "the location's name stays";
    EXPECT_NEAR(*hidden - *uncovered, 3.0, 0.1) << "the name is not shown for its three seconds";
}

} // namespace
} // namespace Orvane::App

// Each test of this file is a CTest entry of its own
#include <optional>

#include <gtest/gtest.h>

#include "app/map_road.h"
#include "client/minimap/minimap_hints.h"
#include "client/start/content_start_activators.h"
#include "model/flow/load_operations_state.h"
#include "platform/base/clock.h"
#include "support/canvas/player.h"

// A new player arrives in the keep: the load is covered, and once it has ended the HUD names the location for its
// few seconds, where the player sees it.
namespace Orvane::App {
namespace {

struct KeepArrival : MapRoad {
    bool IsNameShown() const {
        const Handle<Client::Minimap::MinimapLocationPreviewUIComponent> preview =
            CurrentBattle()
                ? CurrentBattle()->Owner().GetComponentInChildren<Client::Minimap::MinimapLocationPreviewUIComponent>()
                : nullptr;
        const Handle<SceneObject> shown = preview ? preview->Owner().FindChild("Shown") : nullptr;
        return shown && shown->IsActiveInHierarchy();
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

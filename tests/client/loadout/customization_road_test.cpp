#include <gtest/gtest.h>

#include "client/battle_hud/hud_root.h"
#include "client/loadout/customization_screen.h"
#include "client/loadout/customization_widgets.h"
#include "client/loadout/preset_preview.h"
#include "client/loadout/preset_root.h"
#include "model/screens/screen_state.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene.h"
#include "support/canvas/player.h"
#include "support/client_start/tutorial_client.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::Client::Loadout {
namespace {

// The real client in the tutorial's keep, where the warden opens the loadout and from it the appearance.
struct CustomizationRoad : Testing::TutorialClient {
    static Rules::ScreenType ActiveScreen() { return Store()->Get<Model::ScreenState>()->ActiveScreen; }

    // The loadout opened, its first-opening tip ended by the back button, opened again, and the appearance from it.
    static void OpenTheAppearance() {
        Testing::Player::Tap(In<HUD::HUDRootUIComponent>("Root/Buttons/Preset"));
        StepFrames(30);
        Testing::Player::Tap(In<PresetRootUIComponent>("View/Panel/Back/Group/Back"));
        StepFrames(30);
        Testing::Player::Tap(In<HUD::HUDRootUIComponent>("Root/Buttons/Preset"));
        StepFrames(30);
        ASSERT_EQ(ActiveScreen(), Rules::ScreenType::Preset);
        Testing::Player::Tap(In<PresetRootUIComponent>("View/Panel/Side/Buttons/Appearance"));
        StepFrames(30);
        ASSERT_EQ(ActiveScreen(), Rules::ScreenType::Customization);
    }

    // What the figure of the preview wears, as one mesh.
    static Ref<Render::Mesh> FiguresMesh() {
        SceneObject& figure = In<PresetPreviewRootUIComponent>("Stage/Turntable/MaleUnit");
        return figure.GetComponentInChildren<Render::SkinnedMeshRenderer>()->GetMesh();
    }

    // The frames from a tap on the slot until the figure wears something else.
    static int FramesUntilWorn(const CustomizationSlotUIComponent& slot) {
        const Ref<Render::Mesh> before = FiguresMesh();
        Testing::Player::Tap(slot);
        int frames = 0;
        while (FiguresMesh() == before && frames < 100) {
            StepFrame();
            ++frames;
        }
        return frames;
    }
};

// Each suit tapped reaches the figure at once, the first tried on as soon as the others: their parts are loaded as the
// screen opens.
TEST_F(CustomizationRoad, ASuitTriedOnIsWornInTheFrameOfTheTap) {
    StartInTheKeep();
    ASSERT_NO_FATAL_FAILURE(OpenTheAppearance());
    const auto groups =
        In<CustomizationRootUIComponent>("View").GetComponentsInChildren<CustomizationSlotsContainerUIComponent>();
    ASSERT_EQ(groups.size(), 3u) << "the appearance does not open on its heads, suits and backpacks";
    const auto& suits = groups[1]->Slots();
    ASSERT_GE(suits.Count(), 2);
    for (int suit = 0; suit < suits.Count(); ++suit) {
        SCOPED_TRACE(suit);
        EXPECT_EQ(FramesUntilWorn(suits[suit]), 0) << "the suit tried on reached the figure late";
    }
    EXPECT_EQ(FramesUntilWorn(suits[0]), 0) << "a suit tried on again reached the figure late";
}

} // namespace
} // namespace Orvane::Client::Loadout

#include <gtest/gtest.h>

#include "app/camp_tutorials_road.h"
#include "app/road.h"
#include "client/altar/altar_interaction.h"
#include "client/altar/altar_screen.h"
#include "core/store/store.h"
#include "model/screens/screen_state.h"
#include "platform/scene/component_search.h"
#include "support/canvas/player.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::App {
namespace {

using Rules::ScreenType;

// Home in Lantern Camp, where the screens of the camp's objects are first opened.
struct ScreenTutorialsRoad : Road {
    static ScreenType Screen() { return Store()->Get<Model::ScreenState>()->ActiveScreen; }

    // A tap where nothing of the screen answers, which a step that covers the screen takes.
    static void TapTheOverlay() {
        Testing::Player::Tap(Vector2(960, 1040));
        StepFrames(3);
    }
};

// The first time the altar's screen opens, its tutorial frames the wish and then its chance, each tapped away, and
// is stored as seen; the screen opened again shows no step.
TEST_F(ScreenTutorialsRoad, TheAltarExplainsItsWishAndItsChanceTheFirstTimeItOpens) {
    StartInTheKeep();
    GoFromTheKeepToTheCamp();
    // The elder's call home may come first; it is read.
    for (int frame = 0; frame < 120 && Screen() != ScreenType::NpcDialogue; ++frame) {
        StepFrame();
    }
    if (Screen() == ScreenType::NpcDialogue) {
        CampTutorials::ReadTheDialogueToItsEnd();
    }

    ASSERT_NO_FATAL_FAILURE(OpenTheAltar());
    ASSERT_EQ(Screen(), ScreenType::AltarDesires);
    ASSERT_TRUE(CampTutorials::IsActive("altar_wish"));
    EXPECT_TRUE(Testing::Player::FindText("The altar keeps a wish: the piece of gear shown here. The arrows choose "
                                          "another piece or another fraction."));
    LookAtTheTipAtBothSizes("screen_tutorials_altar_wish");
    TapTheOverlay();
    EXPECT_FALSE(CampTutorials::IsActive("altar_wish")) << "a tap on the overlay does not go on";
    ASSERT_TRUE(CampTutorials::IsActive("altar_chance"));
    EXPECT_EQ(Screen(), ScreenType::AltarDesires) << "the tap reached the screen below";
    StepSeconds(0.5);
    LookAtTheTipAtBothSizes("screen_tutorials_altar_chance");
    TapTheOverlay();
    EXPECT_FALSE(CampTutorials::IsActive("altar_chance"));
    EXPECT_TRUE(CampTutorials::Viewed("AltarDesires")) << "the altar's tutorial is not stored as seen";

    CampTutorials::BackToTheWorld();
    ASSERT_EQ(Screen(), ScreenType::None);
    ASSERT_NO_FATAL_FAILURE(OpenTheAltar());
    EXPECT_FALSE(CampTutorials::IsActive("altar_wish")) << "the altar's tutorial runs a second time";
}

} // namespace
} // namespace Orvane::App

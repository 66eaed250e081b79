#include <string>

#include <gtest/gtest.h>

#include "battle/render/hud/input/virtual_controls.h"
#include "battle/render/hud/module.h"
#include "platform/canvas/canvas_group.h"
#include "platform/input/feed.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Battle {
namespace {

// A button of the battle screen in a group that a screen opening over it locks, as the HUD's root is locked. It notes
// what it tells its owner: d for a press, u for a release.
struct Button : Testing::UITest {
    Button() {
        TypeRegistry::AddModule("orvane.battle.render.hud", &RegisterHudTypes);
        Show(R"(<Object name="Root" anchor="Stretch" with="CanvasGroup">
                  <VirtualButton name="Press" size="200 200" pressAction="2 OnRelease" with="Image"/>
                  <Image name="Window" anchor="Stretch" active="false"/>
                </Object>)");
        button = &Get<VirtualButton>("Press");
        button->OnPointerDown = [this](Vector2) { told += 'd'; };
        button->OnPointerUp = [this](bool) { told += 'u'; };
        StepFrame();
    }

    void Lock(bool locked) {
        Get<Canvas::CanvasGroup>("Root").SetInteractable(!locked);
        StepFrame();
    }

    // A window that opens over the whole screen and takes its presses, as the received items' window does.
    void Cover(bool covered) {
        Named("Window").SetActive(covered);
        StepFrame();
    }

    void Press() { Testing::Player::Press(Named("Press")); }
    // The finger lands there even when the group is locked, which the Spot of the button would refuse.
    void PressAtItsMiddle() { Testing::Player::Press(ScreenRectOf("Press").PointAt({0.5f, 0.5f})); }
    void HitKey(bool down) {
        down ? Input::Feed::PressKey(Input::Key::Digit2) : Input::Feed::ReleaseKey(Input::Key::Digit2);
        StepFrame();
    }

    Handle<VirtualButton> button;
    std::string told;
};

// A screen that opens while the finger is down does not keep the press for good: the release still comes, once, and
// the button takes the next press as the first.
TEST_F(Button, APressAcceptedBeforeTheGroupLocksIsReleasedOnceAndTheNextPressWorks) {
    Press();
    Lock(true);
    Testing::Player::Release();
    EXPECT_EQ(told, "du");
    EXPECT_FALSE(button->IsHeld());
    Lock(false);
    EXPECT_EQ(told, "du");

    Press();
    Testing::Player::Release();
    EXPECT_EQ(told, "dudu");
}

TEST_F(Button, AKeyPressAcceptedBeforeTheGroupLocksIsReleasedOnce) {
    HitKey(true);
    Lock(true);
    HitKey(false);
    Lock(false);
    EXPECT_EQ(told, "du");
    HitKey(true);
    HitKey(false);
    EXPECT_EQ(told, "dudu");
}

// A press that began while the group was locked did nothing, so its release, whenever it comes, does nothing either.
TEST_F(Button, APressBegunWhileLockedIsNeitherPressNorRelease) {
    Lock(true);
    PressAtItsMiddle();
    HitKey(true);
    Lock(false);
    Testing::Player::Release();
    HitKey(false);
    EXPECT_EQ(told, "");
    Press();
    Testing::Player::Release();
    EXPECT_EQ(told, "du");
}

// A window over the button takes its key as it takes a finger: under it the key presses nothing, and once it has gone
// the key presses the button again.
TEST_F(Button, AKeyPressesNothingUnderAWindowThatTakesTheFingers) {
    Cover(true);
    PressAtItsMiddle();
    Testing::Player::Release();
    HitKey(true);
    HitKey(false);
    EXPECT_EQ(told, "");
    EXPECT_FALSE(button->IsHeld());

    Cover(false);
    HitKey(true);
    HitKey(false);
    EXPECT_EQ(told, "du");
}

// A press passes over a control of the battle's own canvas that lies on the button, but not through a window that
// opens in front of that canvas, whether its dimmer closes the window on a tap or is a plain cover.
TEST_F(Button, APressPassesOverTheBattlesOwnControlsButNotThroughAWindow) {
    struct Over {
        const char* What;
        const char* Blueprint;
        bool Reaches;
    };
    for (
        const Over& over : {
            Over{"a control of its own canvas", R"(<Button name="Over" anchor="Stretch" with="Image"/>)", true},
            Over{
                "a window's dimmer that closes it",
                R"(<UICanvas name="Over" order="40" anchor="Stretch"><Button anchor="Stretch" with="Image"/></UICanvas>)",
                false},
            Over{"a window's plain cover",
                 R"(<UICanvas name="Over" order="40" anchor="Stretch"><Image anchor="Stretch"/></UICanvas>)", false},
        }) {
        SCOPED_TRACE(over.What);
        const Handle<SceneObject> window = Show(over.Blueprint);
        StepFrame();
        told.clear();
        PressAtItsMiddle();
        Testing::Player::Release();
        HitKey(true);
        HitKey(false);
        EXPECT_EQ(told, over.Reaches ? "dudu" : "");
        EXPECT_FALSE(button->IsHeld());
        window->SetActive(false);
        StepFrame();
    }
}

// Switched off while held, the button lets go of the press at once, and no more than once; switched on again it holds
// nothing.
TEST_F(Button, SwitchedOffWhileHeldItReleasesOnceAndComesBackFree) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "key" : "finger");
        told.clear();
        byKey ? HitKey(true) : Press();
        button->Owner().SetActive(false);
        StepFrame();
        EXPECT_EQ(told, "du");
        byKey ? HitKey(false) : Testing::Player::Release();
        button->Owner().SetActive(true);
        StepFrame();
        EXPECT_FALSE(button->IsHeld());
        EXPECT_EQ(told, "du");
        Press();
        Testing::Player::Release();
        EXPECT_EQ(told, "dudu");
    }
}

} // namespace
} // namespace Orvane::Battle

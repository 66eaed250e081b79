/*
 * Feeds touches, mouse, keys and pad axes in by hand, runs frames and checks what the polled
 * state, the events and the actions make of them. Nothing that is fed is expected to show until
 * Frame runs the frame loop. The fixture's listeners write to one log, and Frame hands over what
 * was logged and leaves the log empty, so each expectation covers one frame unless a bare Frame
 * call drops its result. Actions are heard only once they are enabled, which Watch does after
 * adding its listeners.
 */
#include <gmock/gmock.h>

#include "platform/base/exception.h"
#include "platform/input/feed.h"
#include "platform/input/input.h"
#include "platform/input/input_action.h"
#include "platform/scene/frame_loop.h"

namespace Orvane::Input {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public testing::Test {
protected:
    InputTest() {
        // The listeners keep a string_view, so the words passed in have to outlive them, as these
        // literals do.
        const auto record = [this](std::string_view what) {
            return [this, what](const Touch& touch) {
                log.push_back(fmt::format("{0} {1} {2}", what, touch.Id, touch.Position));
            };
        };
        FingerDown().Subscribe(record("down"));
        FingerMove().Subscribe(record("move"));
        FingerUp().Subscribe(record("up"));
    }

    void Watch(InputAction& action) {
        action.Started.Subscribe([this] { log.emplace_back("started"); });
        action.Performed.Subscribe([this] { log.emplace_back("performed"); });
        action.Canceled.Subscribe([this] { log.emplace_back("canceled"); });
        action.Enable();
    }

    // What was raised in it.
    std::vector<std::string> Frame() {
        FrameLoop::RunFrame();
        return std::exchange(log, {});
    }

    std::vector<std::string> log;
};

TEST_F(InputTest, TwoTouchesAreFollowedApart) {
    Feed::PressTouch(1, {10, 10});
    Feed::PressTouch(2, {500, 20});
    EXPECT_THAT(Frame(), ElementsAre("down 1 (10, 10)", "down 2 (500, 20)"));

    Feed::MoveTouch(2, {490, 20});
    // Two moves within one frame are raised as one, with the last position. The delta spans both:
    // from (500, 20) to (480, 25) is (-20, 5).
    Feed::MoveTouch(2, {480, 25});
    EXPECT_THAT(Frame(), ElementsAre("move 2 (480, 25)"));
    EXPECT_EQ(FindTouch(1)->Phase, TouchPhase::Stationary);
    EXPECT_EQ(FindTouch(2)->Delta, Vector2(-20, 5));
    EXPECT_EQ(FindTouch(2)->StartPosition, Vector2(500, 20));

    Feed::ReleaseTouch(1);
    EXPECT_THAT(Frame(), ElementsAre("up 1 (10, 10)"));
    // A touch that has ended is still listed in the frame of its end and is gone in the next one,
    // after which the pointer follows touch 2.
    EXPECT_EQ(Touches().size(), 2u);
    Frame();
    ASSERT_EQ(Touches().size(), 1u);
    EXPECT_EQ(PointerPosition(), Vector2(480, 25));
}

TEST_F(InputTest, ClicksWithinOneFrameAreEachSeenToBeginAndEnd) {
    // Both clicks are fed before any frame runs and are then spread over four frames. The move to
    // 2 waits behind the first release, which is why the first up still reports (1, 5). The mouse
    // appears as touch 0.
    for (const float x : {1.0f, 2.0f}) {
        Feed::MoveMouse({x, 5});
        Feed::PressKey(Key::MouseLeft);
        Feed::ReleaseKey(Key::MouseLeft);
    }
    EXPECT_THAT(Frame(), ElementsAre("down 0 (1, 5)"));
    EXPECT_TRUE(WasPressed(Key::MouseLeft));
    EXPECT_THAT(Frame(), ElementsAre("up 0 (1, 5)"));
    EXPECT_THAT(Frame(), ElementsAre("down 0 (2, 5)"));
    EXPECT_THAT(Frame(), ElementsAre("up 0 (2, 5)"));
    EXPECT_TRUE(HasMouse());
    EXPECT_FALSE(HasTouchscreen());
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
    Feed::PressTouch(1, {3, 4});
    Feed::PressKey(Key::W);
    Frame();
    Feed::ReleaseAll();
    EXPECT_THAT(Frame(), ElementsAre("up 1 (3, 4)"));
    // The finger raises an ordinary up event; only the phase tells that the touch was broken off.
    EXPECT_EQ(FindTouch(1)->Phase, TouchPhase::Canceled);
    EXPECT_TRUE(WasReleased(Key::W));
    EXPECT_FALSE(IsAnyKeyHeld());
}

TEST_F(InputTest, TypingKeepsItsOrderAndFiresNoActionButEscape) {
    InputAction attack = InputAction::Parse("A");
    InputAction back = InputAction::Parse("Escape");
    attack.Enable();
    back.Enable();
    SetTextEntry(true);
    Feed::PressKey(Key::A);
    Feed::TypeText("ä");
    Feed::PressKey(Key::Escape);
    Frame();

    // The key A, the typed text and Escape take one place each, in the order in which they were
    // fed.
    ASSERT_EQ(Keystrokes().size(), 3u);
    EXPECT_EQ(Keystrokes()[1].Text, "ä");
    EXPECT_EQ(Keystrokes()[2].Key, Key::Escape);
    EXPECT_FALSE(attack.IsPressed());
    EXPECT_TRUE(back.WasPressedThisFrame());

    // A key that went to the text stays there until it is let go, though the typing ends while it is held.
    SetTextEntry(false);
    Frame();
    EXPECT_FALSE(attack.IsPressed());
    Feed::ReleaseKey(Key::A);
    Frame();
    Feed::PressKey(Key::A);
    Frame();
    EXPECT_TRUE(attack.IsPressed());
}

TEST_F(InputTest, ButtonActionsSeeEvenATapWithinOneFrame) {
    InputAction action = InputAction::Parse("Space PadSouth");
    Watch(action);
    Feed::PressKey(Key::Space);
    Feed::ReleaseKey(Key::Space);
    EXPECT_THAT(Frame(), ElementsAre("started", "performed"));
    // The release was fed together with the press but is held over to this frame, so the tap is
    // seen to begin and to end.
    EXPECT_THAT(Frame(), ElementsAre("canceled"));
    EXPECT_TRUE(action.WasReleasedThisFrame());

    // No second Watch is needed: the listeners and the enabled state have to survive the
    // assignment, which brings only the new binding. With OnRelease, performed waits for the key
    // to come up.
    action = InputAction::Parse("Space OnRelease");
    Feed::PressKey(Key::Space);
    EXPECT_THAT(Frame(), ElementsAre("started"));
    EXPECT_THAT(Frame(), IsEmpty());
    Feed::ReleaseKey(Key::Space);
    EXPECT_THAT(Frame(), ElementsAre("performed"));
}

TEST_F(InputTest, AxesReadTheBindingThatIsPushedFurthest) {
    InputAction move = InputAction::Parse("A/D/S/W PadLeftStick");
    InputAction turn = InputAction::Parse("A/D");
    move.Enable();
    turn.Enable();

    Feed::MovePad(PadAxis::LeftX, 0.1f);
    Frame();
    EXPECT_FALSE(move.IsPressed()) << "a stick at rest is never quite in the middle";

    // The bindings are not added up: A and W together push with length 1 against the stick's 0.6,
    // so the keys alone decide. A is the negative side of the first axis and W the positive side
    // of the second, which gives (-1, 1) before it is normalized.
    Feed::MovePad(PadAxis::LeftX, 0.6f);
    Feed::PressKey(Key::A);
    Feed::PressKey(Key::W);
    Frame();
    EXPECT_TRUE(NearlyEqual(move.ReadVector(), Normalize(Vector2(-1, 1))));
    EXPECT_EQ(turn.ReadAxis(), -1);

    // An unknown key, three parts where two or four are taken, and a pair with one side empty.
    for (const char* wrong : {"Spce", "A/D/S", "A/"}) {
        EXPECT_THROW(InputAction::Parse(wrong), FormatException) << wrong;
    }
}

TEST_F(InputTest, AnActionMayBeDestroyedOrDisabledByAListener) {
    auto doomed = std::make_unique<InputAction>(InputAction::Parse("Space"));
    InputAction later = InputAction::Parse("Space");
    doomed->Started.Subscribe([&] {
        doomed.reset();
        later.Disable();
    });
    // Enabled ahead of later, so that its listener runs first and switches later off before that
    // one has logged its start.
    doomed->Enable();
    Watch(later);
    Feed::PressKey(Key::Space);
    EXPECT_THAT(Frame(), IsEmpty());
    EXPECT_FALSE(later.IsPressed());
}

} // namespace
} // namespace Orvane::Input

/*
 * Runs tweens against a Probe and checks its Level after frames of chosen length. FadeTo makes a
 * linear fade, Noting makes a callback that leaves a text, and LevelAfter steps one frame and
 * reads the level. A tween runs on without its handle being kept, so many are simply started and
 * dropped. The level carries over within a test, and later fades begin from what earlier ones
 * left.
 */
#include <gmock/gmock.h>

#include "platform/animation/tween.h"
#include "platform/base/clock.h"
#include "platform/base/exception.h"
#include "support/animation/probe.h"
#include "support/expected_log.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Animation {
namespace {

using testing::ElementsAre;
using Testing::Probe;

class TweenTest : public Testing::SceneTest {
protected:
    // Linear, so that levels can be read straight off the time. Tweens made without an ease start
    // fast and slow down: at half time they are 0.75 of the way.
    Tween FadeTo(float to, float duration) const { return Tween::Alpha(probe, to, duration, Ease::Linear); }
    Action Noting(const std::string& text) const {
        return {probe, [this, text] { probe->Note(text); }};
    }
    float LevelAfter(double seconds) const {
        StepFrame(seconds);
        // Rounded to three decimals, which lets the tests compare with exact equality.
        return std::round(probe->Level * 1000) / 1000;
    }

    Handle<Probe> probe = Spawn<Probe>();
};

TEST_F(TweenTest, FollowsItsEaseInGameTimeAndCompletes) {
    const Tween tween = Tween::Value(2, 6, 0.4f, {probe, &Probe::SetAlpha}).Call(Noting("done"));
    const Task<> ended = tween.Ended();
    // 2 + 4 * 0.75 = 5.
    EXPECT_EQ(LevelAfter(0.2), 5);
    Clock::SetTimeScale(0);
    // With the time scale at 0 the frame passes but the tween stands still.
    EXPECT_EQ(LevelAfter(0.2), 5);
    Clock::SetTimeScale(1);
    EXPECT_FALSE(ended.IsCompleted());
    EXPECT_EQ(LevelAfter(0.2), 6);
    EXPECT_THAT(probe->Notes, ElementsAre("done"));
    EXPECT_FALSE(tween.IsRunning());
    EXPECT_TRUE(ended.IsSucceeded());

    Tween::Alpha(probe, 0, 0.2f, Curve::Parse("linear: 0 0; 0.5 1; 1 0.5"));
    EXPECT_EQ(LevelAfter(0.1), 0);
    // The curve ends at 0.5, so the tween from 6 to 0 finishes at 3; the curve's last value
    // decides, not the target.
    EXPECT_EQ(LevelAfter(0.1), 3);
}

TEST_F(TweenTest, StoppingDoesNotComplete) {
    const Tween first = FadeTo(1, 0.4f);
    // Copying a Tween copies the handle, not the motion, so stopping first below also ends
    // sequence.
    const Tween sequence = Tween(first).Call(Noting("done"));
    const Task<> ended = sequence.Ended();
    StepFrame(0.1);
    first.Stop();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(probe->Level, 0.25f);
    EXPECT_TRUE(probe->Notes.empty());
    EXPECT_FALSE(sequence.IsRunning());
    // The task completes even though the tween was cut short, so whoever awaits it is not left
    // waiting; only the callback is skipped.
    EXPECT_TRUE(ended.IsCompleted());

    const Tween other = Tween::Delay(0.1f).Call(Noting("late"));
    Tween::StopAll();
    StepSeconds(1);
    EXPECT_FALSE(other.IsRunning());
    EXPECT_TRUE(probe->Notes.empty());
}

TEST_F(TweenTest, ADeadTargetOrAFailingSetterEndsIt) {
    const auto mover = SceneObject::Create("Mover");
    const Tween moving = Tween::Position(&mover->GetTransform(), {4, 0, 0}, 0.2f).Call(Noting("arrived"));
    const Tween failing = Tween::Value(0, 1, 1, [](float) { throw InvalidOperationException("broken"); });
    const Testing::ExpectedLog expected(LogLevel::Error, "broken");
    StepFrame(0.1);
    EXPECT_FLOAT_EQ(mover->GetTransform().Position().x, 3);
    // The tween ends with its target, and "arrived" is not noted.
    mover->DestroyNow();
    StepSeconds(1);
    EXPECT_FALSE(moving.IsRunning() || failing.IsRunning());
    EXPECT_TRUE(probe->Notes.empty());
    // The setter is not called again after it throws, or each frame would log another error.
    EXPECT_EQ(expected.Count(), 1);
}

TEST_F(TweenTest, StepsFollowEachOtherAndStartFromWhereTheLastEnded) {
    const Handle<Transform> transform = &probe->GetTransform();
    Tween()
        .Call(Noting("start"))
        .Then(FadeTo(1, 0.1f))
        .With(Tween::Scale(transform, 3, 0.2f, Ease::Linear).From(0))
        .Wait(0.1f)
        .Then(FadeTo(0, 0.2f))
        .Call(Noting("end"));
    EXPECT_EQ(LevelAfter(0.1), 1);
    EXPECT_FLOAT_EQ(transform->LocalScale().z, 1.5f);
    // At 0.4 the last fade is half done. It was built while the level was 0 but starts from 1,
    // because a step reads its start when it begins.
    EXPECT_EQ(LevelAfter(0.3), 0.5f);
    EXPECT_EQ(transform->LocalScale(), Vector3(3));
    EXPECT_EQ(LevelAfter(0.3), 0);
    EXPECT_THAT(probe->Notes, ElementsAre("start", "end"));
}

TEST_F(TweenTest, CyclesRestartOrGoBack) {
    FadeTo(1, 0.2f).Cycles(2, CycleMode::Yoyo).Call(Noting("back"));
    // The way up takes 0.2, and 0.05 of the way back leaves 0.75.
    EXPECT_EQ(LevelAfter(0.25), 0.75f);
    EXPECT_EQ(LevelAfter(0.25), 0);

    const Tween pulse = Tween::Delay(0.1f).Then(FadeTo(1, 0.1f).Call(Noting("beat")).Cycles(Tween::Forever));
    // After the delay 0.225 remain: two whole laps with a beat each, and a quarter of the third.
    // One long frame plays all of them.
    EXPECT_EQ(LevelAfter(0.325), 0.25f);
    EXPECT_THAT(probe->Notes, ElementsAre("back", "beat", "beat"));
    StepSeconds(10);
    EXPECT_TRUE(pulse.IsRunning());
}

TEST_F(TweenTest, ARunningSequenceCanBeExtendedAndStoppedFromInside) {
    Tween sequence = FadeTo(1, 0.2f);
    StepFrame(0.1);
    // The callback refers to the local variable, which has to outlive the run. It appends steps
    // while the sequence is at its last one, and the later Stop keeps "never" from being reached.
    sequence.Call([&] { sequence.Then(FadeTo(0, 0.2f)).Call([&] { sequence.Stop(); }).Call(Noting("never")); });
    EXPECT_EQ(LevelAfter(0.1), 1);
    EXPECT_EQ(LevelAfter(0.1), 0.5f);
    EXPECT_EQ(LevelAfter(0.1), 0);
    EXPECT_FALSE(sequence.IsRunning());
    EXPECT_TRUE(probe->Notes.empty());
}

// A long frame moves a tween so held on by no more than its step, whatever is appended after the hold.
TEST_F(TweenTest, AHeldStepKeepsALongFrameFromPlayingMostOfIt) {
    FadeTo(1, 0.4f).StepsAtMost(0.05f).Call(Noting("done"));
    // The frame of 0.3 counts as 0.05 of 0.4, hence 0.125. The next frame of 0.02 is below the
    // limit and counts in full: 0.07 / 0.4 = 0.175.
    EXPECT_EQ(LevelAfter(0.3), 0.125f);
    EXPECT_EQ(LevelAfter(0.02), 0.175f);
    StepSeconds(1);
    EXPECT_THAT(probe->Notes, ElementsAre("done"));

    FadeTo(0, 0.4f).Call(Noting("free"));
    EXPECT_EQ(LevelAfter(0.3), 0.25f) << "a tween that holds no step plays the whole frame";
}

} // namespace
} // namespace Orvane::Animation

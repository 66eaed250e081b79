/*
 * Keeps one live fixture at a time through a file-level flag, resets the process state in the
 * constructor and again in TearDown, and moves the driven clock by hand. The stepping helpers all
 * end in StepFrame, which advances the clock before it runs the frame, so that the frame sees the
 * new time.
 */
#include "support/scene/scene_test_fixture.h"

#include <cmath>

#include "platform/base/clock.h"
#include "platform/base/exception.h"
#include "platform/base/process_state.h"
#include "platform/scene/frame_loop.h"

namespace Orvane::Testing {
namespace {

// Not process state: it must outlive the reset.
bool isFixtureAlive = false;

} // namespace

SceneTest::SceneTest() {
    if (isFixtureAlive) {
        throw InvalidOperationException("Another test fixture is still alive, and a new one would reset the process "
                                        "under it; keep several worlds in one fixture instead, or run it in a process "
                                        "of its own");
    }
    // Set only past the throw: the destructor of a refused fixture never runs, so the flag still
    // stands for the live one.
    isFixtureAlive = true;
    ProcessState::Reset();
    Clock::Drive();
}

SceneTest::~SceneTest() {
    isFixtureAlive = false;
}

void SceneTest::TearDown() {
    ProcessState::Reset();
}

void SceneTest::StepFrame(double seconds) {
    Clock::Advance(seconds);
    FrameLoop::RunFrame();
}

void SceneTest::StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        StepFrame();
    }
}

void SceneTest::StepSeconds(double seconds) {
    // Keeps a quotient a hair above a whole number from costing an extra frame. Half a second is
    // 30 frames; 0.51 s is 30.6 and rounds up to 31.
    constexpr double roundingSlack = 1e-4;
    StepFrames(static_cast<int>(std::ceil(seconds / FrameSeconds - roundingSlack)));
}

void SceneTest::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    // The condition is asked before each frame, so one that already holds runs none, and it is
    // asked once more after the last allowed frame before the throw.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == maxFrames) {
            throw TimeoutException("Still waiting after {0} frames", maxFrames);
        }
        StepFrame();
    }
}

} // namespace Orvane::Testing

#include "support/scene/scene_test_fixture.h"

#include <cmath>

#include "platform/base/clock.h"
#include "platform/base/exception.h"
#include "platform/base/process_state.h"
#include "platform/scene/frame_loop.h"

namespace Orvane::Testing {

SceneTest::SceneTest() {
    ProcessState::Reset();
    Clock::Drive();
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
    constexpr double roundingSlack = 1e-4;
    StepFrames(static_cast<int>(std::ceil(seconds / FrameSeconds - roundingSlack)));
}

void SceneTest::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame == maxFrames) {
            throw TimeoutException("Still waiting after {0} frames", maxFrames);
        }
        StepFrame();
    }
}

} // namespace Orvane::Testing

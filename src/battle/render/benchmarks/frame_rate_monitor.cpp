/*
 * Averages the frame rate over a ring of recent frame durations, with a running sum that spares
 * adding up the window each frame.
 */
#include "battle/render/benchmarks/frame_rate_monitor.h"

#include <fmt/format.h>

#include "platform/base/clock.h"
#include "platform/base/math/scalar.h"
#include "platform/canvas/text.h"

namespace Orvane::Battle::Benchmarks {

std::uint16_t FrameRateMonitor::AverageFps() const {
    if (count == 0 || sum <= 0) {
        return 0;
    }
    // 60 frames that took 2 seconds together give 30.
    const float fps = static_cast<float>(count) / sum;
    // 65535 is the largest value the return type holds.
    return static_cast<std::uint16_t>(RoundToInt(Min(fps, 65535.0f)));
}

void FrameRateMonitor::OnFrame() {
    const float seconds = Clock::UnscaledDeltaTime();
    // In a full window `next` is the slot of the oldest frame, whose time must leave the sum
    // before it is overwritten.
    if (count == WindowFrames) {
        sum -= frameSeconds[static_cast<std::size_t>(next)];
    } else {
        ++count;
    }
    frameSeconds[static_cast<std::size_t>(next)] = seconds;
    sum += seconds;
    next = (next + 1) % WindowFrames;
    if (text) {
        text->SetText(fmt::format("{0} FPS", AverageFps()));
    }
}

} // namespace Orvane::Battle::Benchmarks

#pragma once

#include <array>
#include <cstdint>

#include "platform/scene/component.h"

namespace Orvane::Canvas {
class Text;
}

namespace Orvane::Battle::Benchmarks {

// The frame rate over the last second or so of frames, in real time, shown on the benchmark's overlay.
class FrameRateMonitor final : public Component {
public:
    static constexpr int WindowFrames = 60;

    // Frames per second over the window; 0 before the first frame.
    std::uint16_t AverageFps() const;

private:
    void OnFrame() override;

    Handle<Canvas::Text> text;
    std::array<float, WindowFrames> frameSeconds{};
    int count = 0;
    int next = 0;
    float sum = 0;

    ORVANE_FIELDS(text)
};

} // namespace Orvane::Battle::Benchmarks

#pragma once

namespace Orvane::Render {

// The work of one picture, all passes counted.
struct FrameStatistics {
    int DrawCalls = 0;
    int Triangles = 0;
};

} // namespace Orvane::Render

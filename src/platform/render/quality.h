#pragma once

#include <string_view>

namespace Orvane::Render {

// What a quality level buys.
struct QualityPreset {
    std::string_view Name;
    int ShadowMapSize = 0; // 0: figures get a dark spot under them instead
    bool SmoothEdges = false;
    int SkinWeights = 4; // the bones that may move one vertex
};

// The video settings. Each takes effect with the next frame.
class Quality {
public:
    static constexpr int LevelCount = 3;

    // 0 is the lowest; it starts at the highest. Values outside the range are clamped.
    static int Level();
    static void SetLevel(int level);
    static const QualityPreset& Preset();

    // The most frames a second that a window shows; -1 leaves it to the display.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);

    // The resolution of the world as a part of the screen's, from 0.1 to 2. Screen space is not affected.
    static float RenderScale();
    static void SetRenderScale(float scale);
};

} // namespace Orvane::Render

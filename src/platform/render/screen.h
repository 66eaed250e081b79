#pragma once

#include <cstdint>

#include "platform/base/math/rect.h"

namespace Orvane::Render {

enum class ScreenOrientation : std::uint8_t { Landscape, Portrait };

// The size of the picture, in pixels from the bottom left corner. A window keeps it up to date; tests set it.
// It is 1280 x 720 at 96 dots per inch until then.
class Screen {
public:
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static Vector2Int Size();
    static ScreenOrientation Orientation();
    static float Dpi();
    // The part that no notch or rounded corner covers.
    static Rect SafeArea();

    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    // The pixels that are covered at each edge.
    static void SetSafeInsets(float left, float bottom, float right, float top);
};

} // namespace Orvane::Render

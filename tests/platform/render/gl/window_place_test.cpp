/*
 * Checks with a table of sizes that PlaceWindow shrinks a window to fit the usable area, never
 * enlarges it, and centres it there.
 */
#include <gtest/gtest.h>

#include "platform/render/gl/window.h"

namespace Orvane::Render::Gl {
namespace {

TEST(PlaceWindow, KeepsTheWholeWindowOnTheDisplayInItsProportions) {
    struct Case {
        int Width;
        int Height;
        WindowPlace Usable;
        WindowPlace Placed;
    };
    // Fractions are cut off: 3840 by 2160 in 1920 by 1040 becomes 1848 wide, starting at 1920 + 72
    // / 2 = 1956. A height that would vanish stays at 1.
    const Case cases[]{
        {1280, 720, {0, 0, 1920, 1080}, {320, 180, 1280, 720}},
        {2400, 1080, {0, 0, 1920, 1080}, {0, 108, 1920, 864}},
        {1280, 720, {0, 0, 800, 1080}, {0, 315, 800, 450}},
        {1080, 2400, {0, 0, 1920, 1080}, {717, 0, 486, 1080}},
        {3840, 2160, {1920, 40, 1920, 1040}, {1956, 40, 1848, 1040}},
        {1920, 1080, {0, 0, 1920, 1080}, {0, 0, 1920, 1080}},
        {16384, 1, {0, 0, 1920, 1080}, {0, 539, 1920, 1}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(PlaceWindow(test.Width, test.Height, test.Usable), test.Placed) << test.Width << "x" << test.Height;
    }
}

} // namespace
} // namespace Orvane::Render::Gl

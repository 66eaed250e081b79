/*
 * Checks the debug box twice: as the list of its edges, compared by index, and as drawn lines,
 * found by their colour in a rendered picture.
 */
#include <gmock/gmock.h>

#include "battle/render/vfx/content_utils.h"
#include "platform/render/debug_lines.h"
#include "platform/render/quality.h"
#include "platform/render/screen.h"
#include "support/render/picture.h"
#include "support/render/stage.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Battle {
namespace {

using namespace Testing;

class DebugBox : public SceneTest {
protected:
    DebugBox() {
        Render::Screen::SetSize(320, 200);
        Render::Quality::SetLevel(0);
        camera->Background = Colors::Black;
    }

    Handle<Render::Camera> camera = AddCamera({3, 4, -6}, {0, 0.5f, 0}, 40);
};

TEST_F(DebugBox, HasTwelveEdgesTopBottomThenUpright) {
    const auto edges = DebugUtils::EnumerateEdges(Bounds{{0, 1, 0}, {1, 1, 2}});
    // Bounds hold a centre and half sizes: {0, 1, 0} with {1, 1, 2} spans -1 to 1, 0 to 2 and -2
    // to 2.
    EXPECT_EQ(edges[0], (DebugUtils::Edge{{-1, 2, 2}, {1, 2, 2}}));
    EXPECT_EQ(edges[7], (DebugUtils::Edge{{-1, 0, -2}, {-1, 0, 2}}));
    EXPECT_EQ(edges[11], (DebugUtils::Edge{{-1, 2, -2}, {-1, 0, -2}}));

    // A box without size still has its edges, each shrunk to the centre.
    for (const auto& [from, to] : DebugUtils::EnumerateEdges(Bounds{{4, 5, 6}, {}})) {
        EXPECT_EQ(from, to);
    }
}

TEST_F(DebugBox, IsDrawnInItsFrameOnlyWhileDevelopmentLinesAreShown) {
    const Bounds box{{0, 0.5f, 0}, Vector3(0.5f)};
    const Color green{0.2f, 1, 0.3f};
    const auto isGreen = [&](const Color& pixel) { return AreNear(pixel, green, 0.1f); };
    DebugUtils::DrawAABB(box, green);
    EXPECT_EQ(Picture::Take().Count(isGreen), 0) << "not shown unless asked for";

    Render::DebugLines::SetShown(true);
    // Drawn again, because the first call was made while lines were hidden.
    DebugUtils::DrawAABB(box, green);
    const Picture drawn = Picture::Take("vfx/debug_box");
    EXPECT_GT(drawn.Count(isGreen), 150);
    EXPECT_TRUE(isGreen(drawn.AtWorld({0.5f, 1, 0}))) << "along the top edge";
    // The middle of the side towards the camera stays empty, which shows that only edges are
    // drawn.
    EXPECT_FALSE(isGreen(drawn.AtWorld({0, 0.5f, -0.5f}))) << "inside the front face";

    StepFrame();
    EXPECT_EQ(Picture::Take().Count(isGreen), 0) << "a line lasts its frame";
}

} // namespace
} // namespace Orvane::Battle

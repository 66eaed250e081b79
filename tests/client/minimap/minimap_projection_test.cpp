/*
 * Checks the two calculations that place and turn things on the map, where the world's x and z
 * become the map's x and y.
 */
#include <gtest/gtest.h>

#include "client/minimap/minimap_projection.h"

namespace Orvane::Client::Minimap {
namespace {

using MinimapUtility::CalculateMinimapPosition;
using MinimapUtility::SignedAngleAboutUp;

TEST(MinimapProjection, DropsHeightAndScalesFromTheCentre) {
    // x gives (12 - 10) * 3 = 6 and z gives (1 + 2) * 3 = 9; the height of 100 plays no part.
    const MinimapConfig config{.Center = {10, 5, -2}, .Scale = 3};
    const Vector2 position = CalculateMinimapPosition({12, 100, 1}, config);
    EXPECT_FLOAT_EQ(position.x, 6);
    EXPECT_FLOAT_EQ(position.y, 9);
}

TEST(MinimapProjection, TurnsByTheSignedAngleAboutUp) {
    struct Case {
        Vector3 Look;
        float Degrees;
    };
    // A look straight up has no side to turn to and still gives its plain 90 degrees from forward;
    // a zero look gives 0.
    for (const Case& row : {Case{{1, 0, 0}, -90}, Case{{-1, 0, 0}, 90}, Case{{0, 0, 1}, 0}, Case{{0, 0, -1}, 180},
                            Case{{0, 0, 0}, 0}, Case{{0, 1, 0}, 90}}) {
        EXPECT_NEAR(SignedAngleAboutUp(row.Look, Axis::Forward), row.Degrees, 1e-3f)
            << row.Look.x << " " << row.Look.y << " " << row.Look.z;
    }
}

} // namespace
} // namespace Orvane::Client::Minimap

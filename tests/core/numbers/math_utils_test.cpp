/*
 * Checks the geometry helpers with values that can be worked out by hand: closeness, flattened
 * directions, angles, limited turns, camera placement and a Bezier point. Tolerances matter, since
 * some comparisons use the squared distance and others the plain one.
 */
#include <gtest/gtest.h>

#include "core/numbers/math_utils.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::Core::MathUtils {
namespace {

TEST(MathUtils, ClosenessIsSquaredOnlyInTwoDimensions) {
    // The points are 0.1 apart. In two dimensions the square, 0.01, is below 0.02; in three the
    // distance itself is compared and is too large.
    EXPECT_TRUE(AreClose(Vector2(0, 0), Vector2(0.1f, 0), 0.02f));
    EXPECT_FALSE(AreClose(Vector3(0, 0, 0), Vector3(0.1f, 0, 0), 0.02f));
    EXPECT_TRUE(AreCloseSq(IdentityRotation, RotationAround(Axis::Up, 1), 1e-3f));
    EXPECT_EQ(ToFloat2Direction({0, 5, 0}), Vector2());
    // Height is dropped and the rest normalised: (3, 4) has length 5.
    EXPECT_TRUE(AreClose(ToFloat2Direction({3, 1, 4}), Vector2(0.6f, 0.8f), 1e-10f));
}

TEST(MathUtils, MeasuresAngles) {
    EXPECT_EQ(Angle(IdentityRotation, -IdentityRotation), 0.0f);
    EXPECT_FLOAT_EQ(Angle(Axis::Right, Axis::Up), 90.0f);
    EXPECT_FLOAT_EQ(SignedAngleBetween(Axis::Right, Axis::Forward, Axis::Up), -90.0f);
    // The angle is taken around the given axis, so the same pair gives -90 around Up and 0 around
    // Right.
    EXPECT_EQ(SignedAngleBetween(Axis::Right, Axis::Forward, Axis::Right), 0.0f);
    // Opposite vectors have a zero cross product, yet must give 180 and not 0.
    EXPECT_EQ(SignedAngleBetween({1, 0, 2}, {-2, 0, -4}, Axis::Up), 180.0f);
    EXPECT_EQ(SignedAngleBetween({1, 0, 2}, {}, Axis::Up), 0.0f);
}

TEST(MathUtils, TurnsNoFurtherThanAllowed) {
    const Quaternion east = GetTargetRotation({2, 7, 0});
    EXPECT_NEAR(Angle(IdentityRotation, RotateTowards(IdentityRotation, east, 10)), 10.0f, 0.01f);
    EXPECT_TRUE(AreClose(RotateTowards(IdentityRotation, east, 180), east, 1e-5f));
    EXPECT_EQ(RotateTowards(east, east, 0), east);
    EXPECT_TRUE(AreClose(Rotate(Axis::Forward, 90), east * Axis::Forward, 1e-5f));
}

TEST(MathUtils, PlacesACameraToLookAtAPoint) {
    Transform& camera = SceneObject::Create("Camera")->GetTransform();
    camera.SetPosition({0, 10, 0});
    // A level view never comes down to the point, so the camera stays where it is.
    EXPECT_EQ(GetPositionToLookAtPoint(camera, {5, 0, 5}), Vector3(0, 10, 0));
    camera.SetRotation(RotationFromEuler({45, 0, 0}));
    // Looking down at 45 degrees from 10 above, the camera stands 10 behind the point: z is 5 -
    // 10.
    EXPECT_TRUE(AreClose(GetPositionToLookAtPoint(camera, {5, 0, 5}), Vector3(5, 10, -5), 1e-4f));
}

TEST(CubicBezierUtils, WeighsTheControlPoints) {
    // At 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so x is (24 + 8) / 8 and y is (24 + 24) / 8.
    EXPECT_EQ(CubicBezierUtils::CalculatePoint<Vector2>(0.5f, {0, 0}, {0, 8}, {8, 8}, {8, 0}), Vector2(4, 6));
}

} // namespace
} // namespace Orvane::Core::MathUtils

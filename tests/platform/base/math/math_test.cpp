/*
 * Checks scalar, rotation, color, formatting, shape and curve helpers at the inputs where they are
 * easiest to get wrong: NaN, casts out of range, directions without length, edges that two shapes
 * share. The tests keep no state between them and share the NaN constant and a comparison by
 * distance. Rotated vectors go through that comparison because their components pick up rounding
 * error, while results that must be exact are compared with plain equality.
 */
#include <gtest/gtest.h>

#include "platform/base/exception.h"
#include "platform/base/math/bounds.h"
#include "platform/base/math/color.h"
#include "platform/base/math/curve.h"
#include "platform/base/math/rect.h"

namespace Orvane {
namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_LT(Distance(actual, expected), 1e-3f) << fmt::format("{} is not {}", actual, expected);
}

TEST(Scalar, NaNIsPassedOverUnlessAskedFor) {
    EXPECT_EQ(Min(NaN, 2.0f), 2.0f);
    EXPECT_EQ(Min(2.0f, NaN), 2.0f);
    EXPECT_EQ(Max(NaN, 0), 0.0f);
    // NaN lands on the upper bound, as Min(NaN, 1) = 1 followed by Max(1, -1) = 1 gives.
    EXPECT_EQ(Clamp(NaN, -1.0f, 1.0f), 1.0f);
    EXPECT_TRUE(std::isnan(MinKeepingNaN(1.0f, NaN)));
    EXPECT_TRUE(std::isnan(ClampKeepingNaN(NaN, 0.0f, 1.0f)));
}

TEST(Scalar, CastsAreDefinedForEveryValue) {
    EXPECT_EQ(TruncateToInt(-2.9f), -2);
    EXPECT_EQ(TruncateToInt(NaN), 0);
    // 2147483648 is one more than the largest int. The cast saturates there, as it does for minus
    // infinity, where a plain C++ cast would be undefined.
    EXPECT_EQ(TruncateToInt(2147483648.0f), std::numeric_limits<int>::max());
    EXPECT_EQ(TruncateToInt(-Infinity), std::numeric_limits<int>::min());
    EXPECT_EQ(TruncateToInt<unsigned>(-1.0f), 0u);
    // 65537.5 loses its fraction and then wraps modulo 65536, which leaves 1.
    EXPECT_EQ(TruncateWrapping<std::uint16_t>(65537.5f), 1);
    // Halves go to the even neighbour, so 2.5 goes down to 2 and 3.5 up to 4.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(Scalar, SmoothFollowArrivesWithoutOvershooting) {
    float value = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 100; ++frame) {
        // The velocity is carried from call to call beside the value, so it has to live outside
        // the loop.
        value = SmoothFollow(value, 10.0f, velocity, 0.2f, 0.02f);
        EXPECT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
}

TEST(Rotation, IsLeftHanded) {
    ExpectNear(RotationAround(Axis::Up, 90) * Axis::Forward, Axis::Right);
    ExpectNear(RotationFromEuler({90, 0, 0}) * Axis::Forward, Axis::Down);
    ExpectNear(RotationFacing({3, 0, 0}) * Axis::Forward, Axis::Right);
    ExpectNear(RotationFacing({3, 0, 0}) * Axis::Up, Axis::Up);
    EXPECT_NEAR(SignedAngle(Axis::Forward, Axis::Right, Axis::Up), 90.0f, 1e-3f);
    // Scale comes first, then rotation, then translation: (0, 0, 1) grows to (0, 0, 2), turns to
    // (2, 0, 0) and moves to (3, 2, 3).
    ExpectNear(TransformPoint(ComposeMatrix({1, 2, 3}, RotationAround(Axis::Up, 90), {1, 1, 2}), Axis::Forward),
               {3, 2, 3});
}

TEST(Rotation, EulerAnglesComeBack) {
    // Angles return between 0 and 360, so 300 and 359 must not come back negative. At a pitch of
    // 90 yaw and roll turn about the same axis, so that case can come back only with the roll left
    // at 0.
    for (const Vector3& angles : {Vector3(10, 200, 30), Vector3(300, 0, 359), Vector3(90, 45, 0), Vector3(0, 0, 0)}) {
        ExpectNear(ToEuler(RotationFromEuler(angles)), angles);
    }
}

TEST(Rotation, DegenerateInputNeverGivesNaN) {
    EXPECT_EQ(Normalize(Vector3{}), Vector3{});
    EXPECT_EQ(RotationFacing({}), IdentityRotation);
    EXPECT_EQ(RotationFacing(Axis::Up), IdentityRotation);
    // Opposite vectors have a zero cross product, so the axis of the half turn must be chosen some
    // other way.
    ExpectNear(RotationBetween(Axis::Right, Axis::Left) * Axis::Right, Axis::Left);
}

TEST(Color, ReadsAndWritesHex) {
    EXPECT_EQ(Color::TryParse("#ff8000")->ToHexRgba(), "FF8000FF");
    // Each short digit is doubled: f, 8, 0, 4 become FF, 88, 00, 44.
    EXPECT_EQ(Color::TryParse("#f804")->ToHexRgba(), "FF880044");
    EXPECT_EQ(Color::TryParse("white"), Colors::White);
    EXPECT_EQ(Color(2, -1, 0).ToHexRgb(), "FF0000");
    // "#-1-1-1" is as long as a six-digit color, so it fails only if signs are refused as digits.
    for (const auto* text : {"", "#", "#12345", "#-1-1-1", "#ggg", "ff8000"}) {
        EXPECT_FALSE(Color::TryParse(text)) << text;
    }
}

TEST(Formatting, PrintsEachComponentByTheSpecification) {
    EXPECT_EQ(fmt::format("{}", Vector3(1.0f, 2.5f, 0.0f)), "(1, 2.5, 0)");
    EXPECT_EQ(fmt::format("{:.1f}|{:>4}", Vector2(1.0f, -2.0f), glm::ivec2(3, 40)), "(1.0, -2.0)|(   3,   40)");
    // The constructor takes w first, but the text puts it last.
    EXPECT_EQ(fmt::format("{}", Quaternion(1.0f, 0.0f, 0.5f, 0.0f)), "(0, 0.5, 0, 1)");
    EXPECT_EQ(fmt::format("{:.2f}", Color(1.0f, 0.5f, 0.0f)), "(1.00, 0.50, 0.00, 1.00)");
}

TEST(Shapes, EdgesBelongToBoxesButOnlyLowOnesToRectangles) {
    const Rect rect{0, 0, 2, 2};
    EXPECT_TRUE(rect.Contains({0, 0}));
    EXPECT_FALSE(rect.Contains({2, 1}));
    EXPECT_FALSE(rect.Overlaps({2, 0, 1, 1}));
    // The overlap runs from 1 to 2 across and from 0 to 1 in height.
    EXPECT_EQ(rect.Intersection({1, -1, 5, 2}), (Rect{1, 0, 1, 1}));

    Bounds box = Bounds::FromSize({}, {2, 2, 2});
    EXPECT_TRUE(box.Contains({1, 1, 1}));
    box.Include(Vector3(5, 0, 0));
    EXPECT_EQ(box, Bounds::FromCorners({-1, -1, -1}, {5, 1, 1}));
    // Extents are half sizes: the box is 6 by 2 by 2, and a quarter turn swaps its x and z.
    ExpectNear(box.Transformed(ComposeMatrix({}, RotationAround(Axis::Up, 90), {1, 1, 1})).Extents, {1, 1, 3});
}

TEST(Curve, PassesThroughItsKeys) {
    EXPECT_EQ(Curve().Evaluate(1), 0.0f);
    EXPECT_FLOAT_EQ(Curve::Straight().Evaluate(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Curve::Parse("ease").Evaluate(0.25f), SmoothStep(0.25f));
    EXPECT_FLOAT_EQ(Curve::Parse("ease-in").Evaluate(0.5f), 0.25f);
    // An infinite slope holds the value 1 until the next key.
    EXPECT_EQ(Curve::Parse("0 1 inf; 1 2").Evaluate(0.9f), 1.0f);

    // The keys are given out of order and get sorted by time. At 1.25 the curve is a quarter of
    // the way from 4 down to 0, which is 3.
    const Curve peak = Curve::Parse("linear: 2 0; 0 0; 1 4");
    EXPECT_FLOAT_EQ(peak.Evaluate(1.25f), 3.0f);
    EXPECT_EQ(peak.Evaluate(-1), 0.0f);
    EXPECT_EQ(peak.Evaluate(NaN), 0.0f);
    EXPECT_EQ(Curve::Parse(peak.ToString()), peak);
    EXPECT_THROW(Curve::Parse("0 0; 1"), FormatException);
}

} // namespace
} // namespace Orvane

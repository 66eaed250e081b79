#include <limits>

#include <gtest/gtest.h>

#include "platform/base/bytes.h"
#include "platform/base/math/vector.h"

namespace Orvane {
namespace {

// A value left as it was must be the very value that a write would have put there.
TEST(Bytes, TheSameValueIsTheSameBytes) {
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(IsSame(1.5f, 1.5f));
    EXPECT_TRUE(IsSame(NaN, NaN));
    EXPECT_FALSE(IsSame(0.0f, -0.0f));
    EXPECT_FALSE(IsSame(1.5f, 1.5000001f));
    EXPECT_TRUE(IsSame(Vector3(1, 2, 3), Vector3(1, 2, 3)));
    EXPECT_FALSE(IsSame(Vector3(1, 0, 3), Vector3(1, -0.0f, 3)));
}

} // namespace
} // namespace Orvane

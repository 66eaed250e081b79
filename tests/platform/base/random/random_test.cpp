/*
 * Pins the exact numbers of the xorshift generator and the range, errors and repeatability of
 * Random.
 */
#include <set>

#include <gtest/gtest.h>

#include "platform/base/clock.h"
#include "platform/base/exception.h"
#include "platform/base/process_state.h"
#include "platform/base/random/random.h"
#include "platform/base/random/xorshift_random.h"

namespace Orvane {
namespace {

TEST(XorshiftRandom, DrawsFromTheStateBeforeTheStep) {
    // From 1 the shifts by 13, 17 and 5 give 8193, 8193 and 270369.
    EXPECT_EQ(XorshiftRandom::FromSeed(1).State, 270369u);
    EXPECT_EQ(XorshiftRandom{0x80000000}.NextFloat(), 0.5f);
    EXPECT_EQ(XorshiftRandom{0xFFFFFFFF}.NextInt(-3, 7), 6);
    // Converted to float directly, this state would round up to 2^32 and the draw would be 1.
    EXPECT_LT(XorshiftRandom{0xFFFFFFFF}.NextFloat(), 1.0f);
}

TEST(Random, CoversItsRangeAndNoMore) {
    Random random(5);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        // The upper bound is left out, so 2 must not appear.
        seen.insert(random.Next(-2, 2));
    }
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
    EXPECT_EQ(random.Next(4, 4), 4);
    EXPECT_THROW(random.Next(4, 3), ArgumentOutOfRangeException);
}

TEST(Random, RepeatsOnADrivenClock) {
    const auto firstDraw = [] {
        // The reset and the driven clock come before the construction, since an unseeded Random
        // has to start alike both times.
        ProcessState::Reset();
        Clock::Drive();
        return Random().NextDouble();
    };
    EXPECT_EQ(firstDraw(), firstDraw());
}

} // namespace
} // namespace Orvane

/*
 * Checks that Mask64 wraps single indexes modulo 64 but clips ranges to 0 to 63, and that
 * FlagsHelper works on plain words and enumerations.
 */
#include <gtest/gtest.h>

#include "core/numbers/flags_helper.h"
#include "core/numbers/mask64.h"

namespace Orvane::Core {
namespace {

TEST(Mask64, WrapsIndexesButCutsRanges) {
    Mask64 mask;
    // -1 wraps to bit 63, which the range 60 to 100 still reaches.
    mask.Set(-1);
    EXPECT_TRUE(mask.AnyInRange(60, 100));
    EXPECT_FALSE(mask.AnyInRange(-5, 62));
    EXPECT_FALSE(mask.AnyInRange(64, 70));
    mask.Set(63, false);
    // 70 wraps to bit 6, whose value is 64.
    mask.Set(70);
    EXPECT_EQ(mask, Mask64(64));
    EXPECT_TRUE(mask.Bits()[6]);

    std::vector<std::uint16_t> bits;
    EXPECT_TRUE(Mask64(0b1011).TryGetBitsInRange(1, 10, bits));
    EXPECT_EQ(bits, (std::vector<std::uint16_t>{1, 3}));
    // A reversed range finds nothing and also empties the list left from the previous call.
    EXPECT_FALSE(Mask64(0b1011).TryGetBitsInRange(3, 1, bits));
    EXPECT_TRUE(bits.empty());
}

TEST(FlagsHelper, ServesWordsAndEnumerations) {
    enum class Side : unsigned { Left = 4, Right = 8 };
    Side sides = Side::Right;
    FlagsHelper::Set(sides, Side::Left);
    EXPECT_TRUE(FlagsHelper::IsSet(sides, Side::Right));
    EXPECT_EQ(FlagsHelper::GetFirstFlag(sides), Side::Left);
    EXPECT_EQ(FlagsHelper::GetFirstFlag(0u), 0u);
}

} // namespace
} // namespace Orvane::Core

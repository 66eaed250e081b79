/*
 * Fixes the exact texts in which numbers are shown: by format type, as a range, as health,
 * currency, Roman numerals and with an upper limit. The cases sit at rounding steps and at the
 * borders between one notation and the next.
 */
#include <gtest/gtest.h>

#include "core/numbers/numbers_utils.h"
#include "platform/base/exception.h"

namespace Orvane::Core {
namespace {

using enum NumberFormatType;
using namespace NumbersUtils;

TEST(NumbersUtils, WritesEachFormatType) {
    // A zero gets no sign, not even when it comes from rounding: 0.001 is 0.1%, shown as 0%.
    // MultiplyTen turns 0.36 into 3.6 and rounds to 4. A format type outside the enumeration falls
    // back to a rounded whole number.
    const std::tuple<float, NumberFormatType, const char*> cases[] = {
        {0.4f, IntOnly, "0"},
        {-0.6f, IntOnly, "-1"},
        {3, IntOnlyPlusMinus, "+3"},
        {0, IntOnlyPlusMinus, "0"},
        {2, Float, "2"},
        {0.126f, FloatPlusMinus, "+0.13"},
        {0.125f, Percent, "12.5%"},
        {-0.125f, PercentPlusMinus, "-12.5%"},
        {0.36f, MultiplyTen, "4"},
        {0.36f, MultiplyTenPlusMinus, "+4"},
        {0.126f, RoundedPercent, "13%"},
        {0.001f, RoundedPercentPlusMinus, "0%"},
        {2.26f, FloatTenthOfAFraction, "2.3"},
        {2.26f, FloatTenthOfAFractionPlusMinus, "+2.3"},
        {0.1234f, PercentTenthOfAFraction, "12.3%"},
        {0.1234f, PercentTenthOfAFractionPlusMinus, "+12.3%"},
        {999, FloatLetterAbbreviation, "999"},
        {-1200, FloatLetterAbbreviation, "-1.2k"},
        {2.5e6f, FloatLetterAbbreviation, "2.5m"},
        {7.7f, NumberFormatType{99}, "8"},
    };
    for (const auto& [number, formatType, expected] : cases) {
        EXPECT_EQ(ToFormatted(number, formatType), expected);
    }
}

TEST(NumbersUtils, ARangeSharesItsSuffixOnlyWhenBothEndsHaveIt) {
    EXPECT_EQ(ToFormatted(0.1f, 0.25f, Percent), "10-25%");
    // Equal ends collapse into a single number.
    EXPECT_EQ(ToFormatted(0.1f, 0.1f, Percent), "10%");
    // 500 has no letter, so the m must stay with the 2. In the next case both ends have letters,
    // but different ones, and both are kept.
    EXPECT_EQ(ToFormatted(500, 2e6f, FloatLetterAbbreviation), "500-2m");
    EXPECT_EQ(ToFormatted(1500, 2e6f, FloatLetterAbbreviation), "1.5k-2m");
}

TEST(NumbersUtils, WritesHealthCurrencyAndRanks) {
    EXPECT_EQ(ToHealthString(-1234567), "-1 234 567");
    // Health is rounded up, so 12.1 shows as 13.
    EXPECT_EQ(ToHealthString(12.1f), "13");
    // Amounts stay whole at 9999 and are in thousands at 12345. 1234567 still counts in k, while
    // 15000000 is in kk.
    const std::pair<unsigned, const char*> amounts[] = {{0, "0"},         {9999, "9999"},       {12345, "12.3k"},
                                                        {250000, "250k"}, {1234567, "1234.6k"}, {15000000, "15kk"}};
    for (const auto& [amount, expected] : amounts) {
        EXPECT_EQ(ToCurrencyFormat(amount), expected);
    }
    EXPECT_EQ(ToRoman(0), "");
    EXPECT_EQ(ToRoman(1994), "MCMXCIV");
    EXPECT_THROW(ToRoman(4000), ArgumentOutOfRangeException);
    // The limit itself is still shown plainly; the plus appears above it.
    EXPECT_EQ(WithLimit(99, 99), "99");
    EXPECT_EQ(WithLimit(120, 99), "99+");
}

} // namespace
} // namespace Orvane::Core

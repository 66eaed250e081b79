/*
 * Runs number patterns and text templates through tables of expected output, then checks that
 * unusable patterns throw. The number table mixes standard patterns such as N0 with custom ones
 * made of digits and sections.
 */
#include <gtest/gtest.h>

#include "platform/base/exception.h"
#include "platform/base/text/format.h"

namespace Orvane {
namespace {

TEST(FormatNumber, FollowsThePattern) {
    // As a float 0.15f * 100 is slightly above 15, and the empty pattern drops that excess. Halves
    // round away from zero by decimal digits: -2.675f is stored just short of that value and still
    // gives -2.68. The section is settled after rounding, so -0.4 takes the zero section.
    const struct {
        AnyNumber Number;
        const char* Pattern;
        const char* Expected;
    } cases[] = {
        {0.15f * 100, "", "15"},
        {-0.00012, "", "-0.00012"},
        {0.0f, "", "0"},
        {INT64_MIN, "", "-9223372036854775808"},
        {UINT64_MAX, "N0", "18,446,744,073,709,551,615"},
        {12345678.0f, "N0", "12,345,678"},
        {999.95, "N1", "1,000.0"},
        {2.5f, "F0", "3"},
        {-2.675f, "F2", "-2.68"},
        {-0.004, "F2", "0.00"},
        {0.5, "0", "1"},
        {0.05, "0", "0"},
        {0.37f, "P0", "37%"},
        {0.125f, "P", "12.50%"},
        {0.0, "0%", "0%"},
        {-7L, "D3", "-007"},
        {10L, "X2", "0A"},
        {5L, "00", "05"},
        {123L, "00", "123"},
        {1.5f, "0.##", "1.5"},
        {1.0f, "0.0#", "1.0"},
        {0.5f, "#.#", ".5"},
        {1234L, "00:00", "12:34"},
        {3L, "'#'0\\% x", "#3% x"},
        {3L, "+#;-#;0", "+3"},
        {-0.6f, "+#;-#;0", "-1"},
        {-0.4f, "+#;-#;0", "0"},
        {-2L, "0.#;0", "2"},
        {-2L, "0;;none", "-2"},
        {0L, "0;;none", "none"},
        {std::numeric_limits<float>::quiet_NaN(), "N0", "NaN"},
    };
    for (const auto& [number, pattern, expected] : cases) {
        EXPECT_EQ(FormatNumber(number, pattern), expected) << pattern;
    }
    EXPECT_THROW(FormatNumber(1.5, "D2"), FormatException);
}

TEST(FormatText, FillsPlaceholders) {
    // Inserted text is not scanned again, so the argument "{0}" stays as it is, and doubled braces
    // print one.
    EXPECT_EQ(FormatText("{1}: {0:00}:{2:00} {{{3}}}", 5, "{0}", 7u, true), "{0}: 05:07 {True}");
    // Widths count characters and not bytes, and a negative width pads on the right.
    EXPECT_EQ(FormatText("[{0,4}|{1,-4:0.0}]", std::string("Яд"), 2.0f), "[  Яд|2.0 ]");
    EXPECT_EQ(FormatText("plain"), "plain");
    for (const auto* format : {"{1}", "{", "}", "{}", "{x}", "{-1}", "{0,}", "{0"}) {
        EXPECT_THROW(FormatText(format, 1), FormatException) << format;
    }
}

} // namespace
} // namespace Orvane

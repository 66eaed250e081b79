/*
 * Checks conversions between UTF-8, UTF-16 and UTF-32, and the replacement of malformed input.
 */
#include <gtest/gtest.h>

#include "platform/base/text/unicode.h"

namespace Orvane {
namespace {

TEST(Unicode, ConvertsBothWays) {
    const std::string text = "aЯ€😀";
    EXPECT_EQ(ToUtf16(text), u"aЯ€😀");
    EXPECT_EQ(ToUtf8(u"aЯ€😀"), text);
    EXPECT_EQ(ToUtf8(ToUtf32(text)), text);
    EXPECT_EQ(Utf16Length(text), 5);
    // The emoji takes two UTF-16 units, so a cut at 4 would split it and drops it whole.
    EXPECT_EQ(CutToUtf16Length(text, 4), "aЯ€");
    EXPECT_EQ(ToUpper("éя1"), "ÉЯ1");
}

TEST(Unicode, ReplacesWhatIsMalformed) {
    // Each malformed sequence becomes one replacement character, however many bytes it has.
    for (const auto* text : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_FALSE(IsValidUtf8(text));
        EXPECT_EQ(ToUtf32(text), U"\uFFFD");
    }
    EXPECT_TRUE(IsValidUtf8("\uFFFD"));
    EXPECT_EQ(ToUtf8(std::u16string{0xD83D, u'a'}), "\uFFFDa");
}

} // namespace
} // namespace Orvane

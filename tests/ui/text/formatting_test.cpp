/*
 * Compares the output of the text helpers with literal strings: durations, player text without
 * tags or emoji, addresses, and swapped colour codes. The cases need no widget, frame or input,
 * and the durations share one table, one loop and one set of labels.
 */
#include <gtest/gtest.h>

#include "ui/text/text_utils.h"
#include "ui/text/time_utils.h"

namespace Orvane::UI {

namespace {

TEST(TimeFormats, EachGivesItsText) {
    using namespace TimeUtils;
    using Texts = Configuration::LocalizationProvider;
    // Small letters label the short units and capitals the full ones, so an expected text also
    // shows which set a format reads.
    const auto texts = MakeRef<Texts>(Texts::Table{{DaysId, "d"},
                                                   {HoursId, "h"},
                                                   {MinutesId, "m"},
                                                   {SecondsId, "s"},
                                                   {FullDaysId, "D"},
                                                   {FullHoursId, "H"},
                                                   {FullMinutesId, "M"},
                                                   {FullSecondsId, "S"}});
    // Trailing spaces count. 93784 is 1 day, 2 hours, 3 minutes and 4 seconds, so a swapped unit
    // shows. Format 11 folds the day into the hours, 24 + 2 = 26, and format 6 folds the hour of
    // 3725 into the minutes, 60 + 2 = 62.
    const std::tuple<int, int, std::string_view> cases[] = {{0, 3725, "1h 2m 5s"},
                                                            {0, 90000, "1d 1h 0m 0s"},
                                                            {0, 86405, "1d 0h 5s"},
                                                            {0, -65, "-5s"},
                                                            {1, 93784, "01d 02h 03m"},
                                                            {2, 3725, "1h 2m "},
                                                            {2, 65, "1m 5s"},
                                                            {3, 90000, "1d. 1h. 0m. "},
                                                            {3, 65, "1m. 5s."},
                                                            {4, 59, "60 s"},
                                                            {5, 59, "0m 59s"},
                                                            {5, 3725, "1h 2m "},
                                                            {5, 93784, "1d 2h "},
                                                            {6, 3725, "62m:05s"},
                                                            {10, 5, "1"},
                                                            {11, 93784, "26:03"},
                                                            {12, 3725, "01:02:05"},
                                                            {13, 59, "1"},
                                                            {14, -5, "00:-05"},
                                                            {15, 93784, "01 : 02 : 03 : 04"},
                                                            {20, 3725, "1 H 2 M 5 S"},
                                                            {20, 86400, "1 D "},
                                                            {20, 0, ""},
                                                            {21, 3725, "1 H"},
                                                            {21, 0, "0 S"},
                                                            {99, 3725, "1h 2m "}};
    for (const auto& [format, seconds, expected] : cases) {
        EXPECT_EQ(FormatSecondsToString(seconds, texts, static_cast<TimeFormat>(format)), expected) << format;
    }
    EXPECT_EQ(GetLocalizedLabels(MakeRef<Texts>(Texts::Table{{DaysId, "д"}})).Days, "д");
}

TEST(PlayerText, LosesItsTagsAndEmoji) {
    // A bracket before a space is plain text. The unclosed size tag goes together with its value,
    // and the spaces on both sides of it stay.
    EXPECT_EQ(TextUtils::RemoveTags("<b>a</color> 1 < 2 <size=9 x"), "a 1 < 2  x");
    // Taking out the inner tag forms a new one around it, so a single pass would not be enough;
    // this text needs three removals.
    EXPECT_EQ(TextUtils::RemoveTags("<<<b>b>b>bold"), "bold");
    // A digit or # goes when a keycap mark follows it, but the 2 with only a variation selector
    // stays.
    EXPECT_EQ(TextUtils::RemoveEmojis("1\uFE0F\u20E3#\u20E3 2\uFE0F я😀\u200D☀語7"), " 2 я語7");
}

TEST(PlayerText, Addresses) {
    for (const char* valid : {"a.b+c@mail.example.com", "имя@почта.рф.", "\"a @\\\"b\"@x1.io", "\"a\r\n b\"@x.y"}) {
        EXPECT_TRUE(TextUtils::ValidateEmail(valid)) << valid;
    }
    // In the one that opens with a quote, the second quote is escaped, so the quoted part never
    // ends.
    for (const char* invalid : {"", "a@b", "a..b@c.de", "a@b.c1", "a@-b.de", "a b@c.de", "\"a\\\"@c.de", "a@b@c.de"}) {
        EXPECT_FALSE(TextUtils::ValidateEmail(invalid)) << invalid;
    }
    // A matcher that recurses for each character could run out of stack on a name this long.
    EXPECT_TRUE(TextUtils::ValidateEmail(std::string(200'000, 'a') + "@b.cd"));
}

TEST(TextColors, AreSwappedInOrderAndOnlyInUpperCase) {
    // The pairs form a chain: the first turns red into green, the second that green into blue. In
    // reverse order the text would stop at green.
    const ColorPair pairs[] = {{Colors::Red, Colors::Green}, {Colors::Green, Colors::Blue}};
    EXPECT_EQ(TextColorsConverter(pairs).GetConvertedText("<#FF0000><#ff0000>"), "<#0000FF><#ff0000>");
}

} // namespace

} // namespace Orvane::UI

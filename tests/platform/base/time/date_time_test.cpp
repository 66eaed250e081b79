/*
 * Checks dates with offsets and time spans through their text, arithmetic and limits. Equality
 * goes by the instant, while calendar parts go by the value's own offset.
 */
#include <gtest/gtest.h>

#include "platform/base/clock.h"
#include "platform/base/exception.h"
#include "platform/base/time/date_time.h"

namespace Orvane {
namespace {

TEST(DateTime, ReadsAndWritesIso8601) {
    // A missing offset means UTC. Digits past the seventh are cut off, since rounding them up
    // would leave year 9999.
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01", "0001-01-01T00:00:00+00:00"},
        {"2024-02-29T10:20Z", "2024-02-29T10:20:00+00:00"},
        {"2024-02-29T10:20:30.500-0330", "2024-02-29T10:20:30.5-03:30"},
        {"9999-12-31T23:59:59.999999999", "9999-12-31T23:59:59.9999999+00:00"},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(DateTime::Parse(text).ToString(), written);
    }
    // The last text is a valid local time, but in UTC it falls before year 1.
    for (const auto* text : {"", "2023-02-29", "2024-1-1", "2024-01-01T24:00", "2024-01-01T10:00+15:00",
                             "2024-01-01T10:00:00.", "2024-01-01x", "0001-01-01T00:00+01:00"}) {
        EXPECT_THROW(DateTime::Parse(text), FormatException) << text;
    }
}

TEST(DateTime, ComparesInstantsAndReadsItsOwnClock) {
    // 01:00 on Tuesday at +13:00 is 12:00 on Monday in UTC, which is also where the driven clock
    // starts.
    const DateTime east(2025, 1, 7, 1, 0, 0, TimeSpan::FromHours(13));
    Clock::Drive();
    EXPECT_EQ(east, DateTime::UtcNow());
    EXPECT_EQ(east.DayOfWeek(), Weekday::Tuesday);
    EXPECT_EQ(east.ToUtc().DayOfWeek(), Weekday::Monday);
    EXPECT_EQ(east - east.Date(), TimeSpan::FromHours(1));
    EXPECT_EQ(east.ToUnixSeconds(), 1'736'164'800);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(east.ToUnixMilliseconds()), east);
    EXPECT_THROW(DateTime().AddSeconds(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::Latest().AddDays(10'000'000), ArgumentOutOfRangeException);
}

TEST(TimeSpan, SplitsIntoPartsAndText) {
    // 93784.5 seconds are 1 day, 2 hours, 3 minutes and 4.5 seconds. The sign applies to every
    // part.
    const TimeSpan span = -TimeSpan::FromSeconds(93784.5);
    EXPECT_EQ(span.ToString(), "-1.02:03:04.5000000");
    EXPECT_EQ(TimeSpan::Parse(span.ToString()), span);
    EXPECT_EQ(span.Milliseconds(), -500);
    EXPECT_EQ(TimeSpan::Parse("1:30").TotalHours(), 1.5);
    // Hours stop at 23 in text; longer spans need the day part.
    EXPECT_THROW(TimeSpan::Parse("24:00:00"), FormatException);
    EXPECT_THROW(TimeSpan::FromDays(1e30f), OverflowException);
}

} // namespace
} // namespace Orvane

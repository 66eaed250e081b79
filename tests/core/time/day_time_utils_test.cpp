/*
 * Checks when the next day starts and whether one has started since a given time, with the start
 * given as an hour or as a time with its own offset.
 */
#include <gtest/gtest.h>

#include "core/time/day_time_utils.h"

namespace Orvane::Core::DayTimeUtils {
namespace {

TEST(DayTimeUtils, ADayStartsAtItsHourOfTheSourcesClock) {
    const std::pair<const char*, const char*> cases[] = {
        {"2025-03-01T01:00Z", "2025-03-01T03:00:00+00:00"},
        {"2025-03-01T03:00Z", "2025-03-01T03:00:00+00:00"},
        {"2025-02-28T03:01Z", "2025-03-01T03:00:00+00:00"},
        {"2025-03-01T04:00+05:00", "2025-03-02T03:00:00+00:00"},
    };
    for (const auto& [source, expected] : cases) {
        EXPECT_EQ(GetNextDayStartForTime(DateTime::Parse(source), 3).ToString(), expected);
    }
    const DateTime late(2025, 3, 1, 23, 59);
    EXPECT_FALSE(IsDayChangedSinceTime(late, late.AddSeconds(59), 0));
    EXPECT_TRUE(IsDayChangedSinceTime(late, late.AddSeconds(60), 0));
}

TEST(DayTimeUtils, ADayStartWithAnOffsetKeepsIt) {
    const DateTime dayStart = DateTime::Parse("2000-01-01T20:00-08:00");
    // 01:00 UTC is 17:00 of March 1 at -08:00, three hours before the start. The year 2000 in
    // dayStart plays no part.
    EXPECT_EQ(GetNextDayStartForTime(DateTime(2025, 3, 2, 1), dayStart).ToString(), "2025-03-01T20:00:00-08:00");
    EXPECT_TRUE(IsDayChangedSinceTime(DateTime(), DateTime(2025, 3, 2), dayStart));
}

} // namespace
} // namespace Orvane::Core::DayTimeUtils

/*
 * Finds the first day start at or after a given time, and tells whether the current time has
 * reached it. Both ways of describing a day start lead to the same calculation on a local clock.
 */
#include "core/time/day_time_utils.h"

#include <algorithm>

namespace Orvane::Core::DayTimeUtils {
namespace {

DateTime NextAt(TimeSpan sinceMidnight, const DateTime& source) {
    // With a day start of 05:00, a source of 04:30 gives 05:00 the same day and 06:00 gives 05:00
    // the day after.
    const bool hasPassed = sinceMidnight < source.TimeOfDay();
    return source.Date() + (sinceMidnight + TimeSpan::FromDays(hasPassed ? 1 : 0));
}

} // namespace

DateTime GetNextDayStartForTime(const DateTime& sourceTime, int dayStartHoursOffset) {
    return NextAt(TimeSpan::FromHours(dayStartHoursOffset), sourceTime.ClockAsUtc());
}

bool IsDayChangedSinceTime(const DateTime& sourceTime, const DateTime& currentTime, int dayStartHoursOffset) {
    return GetNextDayStartForTime(sourceTime, dayStartHoursOffset) <= currentTime;
}

DateTime GetNextDayStartForTime(const DateTime& sourceTime, const DateTime& dayStartTime) {
    // "Never" is stored as the very first instant, which a clock west of UTC cannot show.
    const DateTime source = std::max(sourceTime, DateTime().AddDays(2));
    // The source moves to the day start's offset first, so its date and time of day are read on
    // that clock. For 05:00 at +03:00, a source of 23:00 UTC reads 02:00 the next day and yields
    // 05:00 of that day.
    return NextAt(dayStartTime.TimeOfDay(), source.ToOffset(dayStartTime.Offset()));
}

bool IsDayChangedSinceTime(const DateTime& sourceTime, const DateTime& currentTime, const DateTime& dayStartTime) {
    return GetNextDayStartForTime(sourceTime, dayStartTime) <= currentTime;
}

} // namespace Orvane::Core::DayTimeUtils

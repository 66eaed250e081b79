/*
 * Works out season times by arithmetic on ticks counted from a fixed Sunday, with no stored state
 * beyond the offset, duration and period set in the constructor. A time is turned into a season
 * count, and the count back into a start, from which the generator's input follows. Division
 * rounds down throughout, so times before the first season count correctly too.
 */
#include "rules/locations/astral_tide/astral_tide_schedule.h"

#include <algorithm>

#include "platform/base/time/time_span.h"

namespace Orvane::Rules {
namespace {

constexpr std::int64_t TicksPerWeek = 7 * TimeSpan::TicksPerDay;
// Sunday 1969-12-28 00:00 UTC, four days before the Unix epoch.
const DateTime FirstWeek = DateTime::FromUnixSeconds(0) + TimeSpan::FromDays(-4);

// The built-in remainder takes the sign of the value: -4 % 7 is -4, where this gives 3.
std::int64_t FloorModulo(std::int64_t value, std::int64_t divisor) {
    const std::int64_t remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

// Taking the remainder off first makes the division exact: -1 by 7 gives -1, not 0.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
    return (value - FloorModulo(value, divisor)) / divisor;
}

// Days, hours and minutes out of their ranges count on into the next ones, round the week.
std::int64_t OffsetInWeek(const TimeParameter& time) {
    const std::int64_t ticks = time.DayOfWeek * TimeSpan::TicksPerDay + time.Hours * TimeSpan::TicksPerHour +
                               time.Minutes * TimeSpan::TicksPerMinute;
    return FloorModulo(ticks, TicksPerWeek);
}

} // namespace

AstralTideSchedule::AstralTideSchedule(const AstralTideRegistry& registry) : generator(registry) {
    const AstralTideTimeParameters& time = registry.GetSingleton().TimeParameters;
    startOffset = OffsetInWeek(time.StartTime);
    // Wraps past the end of the week: from Friday 00:00 to Monday 00:00 is 1 - 5 = -4 days, which
    // becomes 3.
    duration = FloorModulo(OffsetInWeek(time.EndTime) - startOffset, TicksPerWeek);
    if (duration == 0) {
        duration = TicksPerWeek;
    }
    // A gap of 1 makes a period of 14 days. A negative gap counts as 0, which keeps the period
    // positive for the division in CountAt.
    period = TicksPerWeek * (1 + std::max(time.SeasonGapWeeks, 0));
}

std::int64_t AstralTideSchedule::CountAt(const DateTime& time) const {
    return FloorDivide((time - FirstWeek).Ticks() - startOffset, period);
}

DateTime AstralTideSchedule::StartOf(std::int64_t count) const {
    return FirstWeek + TimeSpan::FromTicks(count * period + startOffset);
}

AstralTideSeasons AstralTideSchedule::SeasonsAt(const DateTime& time) const {
    const std::int64_t count = CountAt(time);
    return {Season(count - 1), Season(count)};
}

DateTime AstralTideSchedule::NextStartAfter(const DateTime& time) const {
    return StartOf(CountAt(time) + 1);
}

AstralTideParameters AstralTideSchedule::Season(std::int64_t count) const {
    const DateTime start = StartOf(count);
    // The cut wraps: count -1 becomes index 65535, and count 65536 becomes 0. The start still
    // comes from the full count.
    return generator.CreateParameters(static_cast<std::uint16_t>(count), start, start + TimeSpan::FromTicks(duration));
}

} // namespace Orvane::Rules

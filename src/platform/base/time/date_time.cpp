/*
 * Builds, parses, prints and takes apart instants, each held as UTC ticks and an offset. The
 * constructor, Parse, the Unix conversions and the arithmetic all go through FromTicks, which
 * checks range and offset. It leaves both the UTC ticks and the clock ticks at zero or above, so
 * dividing either one rounds down. Calendar fields are worked out from the clock ticks, Unix times
 * from the UTC ticks.
 */
#include "platform/base/time/date_time.h"

#include <chrono>
#include <ctime>

#include "platform/base/clock.h"
#include "platform/base/time/time_scanner.h"

namespace Orvane {
namespace {

constexpr std::int64_t DaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t UnixEpochTicks = DaysBeforeUnixEpoch * TimeSpan::TicksPerDay;
// Tick 0 is the first, so the last one is a tick short of the full count of days.
constexpr std::int64_t LastTick = 3'652'059 * TimeSpan::TicksPerDay - 1;
constexpr TimeSpan MaxOffset = TimeSpan::FromHours(14);

bool IsWithin(std::int64_t value, std::int64_t min, std::int64_t max) {
    return value >= min && value <= max;
}

std::chrono::sys_days DayOf(const DateTime& time) {
    // Uses the clock's ticks, so the date is the one read at the offset: 23:00 UTC on 6 January is
    // 7 January at +03:00.
    return std::chrono::sys_days(std::chrono::days(time.Ticks() / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch));
}

std::chrono::year_month_day DateOf(const DateTime& time) {
    return DayOf(time);
}

// Nothing or "Z" means UTC; otherwise a sign is required, and "+03", "+0300" and "+03:00" are
// equal. "+14:30" passes here, but FromTicks refuses it.
TimeSpan ScanOffset(Detail::TimeScanner& scanner) {
    if (scanner.AtEnd() || scanner.Accept('Z')) {
        return {};
    }
    const bool isBehind = scanner.Accept('-');
    scanner.Require(isBehind || scanner.Accept('+'));
    TimeSpan offset = TimeSpan::FromHours(scanner.Number(2, 2, 14));
    // After a colon the minutes are required, so "+03:" fails.
    if (scanner.Accept(':') || !scanner.AtEnd()) {
        offset += TimeSpan::FromMinutes(scanner.Number(2, 2, 59));
    }
    return isBehind ? -offset : offset;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, TimeSpan utcOffset) {
    const auto date = std::chrono::year(year) / month / day;
    // The ranges are tested separately because std::chrono keeps these fields in narrower types,
    // where a large int may not survive. ok() then adds the length of the month, refusing 30
    // February.
    const bool isDate = IsWithin(year, 1, 9999) && IsWithin(month, 1, 12) && IsWithin(day, 1, 31) && date.ok();
    if (!isDate || !IsWithin(hour, 0, 23) || !IsWithin(minute, 0, 59) || !IsWithin(second, 0, 59)) {
        throw ArgumentOutOfRangeException("There is no {0}-{1}-{2} {3}:{4}:{5}", year, month, day, hour, minute,
                                          second);
    }
    const TimeSpan sinceEpoch = TimeSpan::FromDays(std::chrono::sys_days(date).time_since_epoch().count()) +
                                TimeSpan::FromSeconds((hour * 60 + minute) * 60 + second);
    *this = FromTicks(UnixEpochTicks + sinceEpoch.Ticks(), utcOffset);
}

DateTime DateTime::UtcNow() {
    return FromTicks(Clock::UtcTicks());
}

DateTime DateTime::LocalNow() {
    const DateTime now = UtcNow();
    const std::time_t seconds = now.ToUnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    // FromTicks takes only offsets of whole minutes, so the division drops any seconds.
    return now.ToOffset(TimeSpan::FromMinutes(local.tm_gmtoff / 60));
}

DateTime DateTime::Latest() {
    return FromTicks(LastTick);
}

DateTime DateTime::FromTicks(std::int64_t clockTicks, TimeSpan utcOffset) {
    if (utcOffset < -MaxOffset || utcOffset > MaxOffset || utcOffset.Ticks() % TimeSpan::TicksPerMinute != 0) {
        throw ArgumentOutOfRangeException("{0} is not an offset from UTC", utcOffset);
    }
    DateTime time;
    time.utcTicks = clockTicks - utcOffset.Ticks();
    time.offset = utcOffset;
    // Both the clock reading and the instant must fit: midnight of 0001-01-01 at +03:00 would lie
    // three hours before the first tick.
    if (!IsWithin(clockTicks, 0, LastTick) || !IsWithin(time.utcTicks, 0, LastTick)) {
        throw ArgumentOutOfRangeException("The time lies outside the years 1 to 9999");
    }
    return time;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return FromTicks(UnixEpochTicks).AddSeconds(seconds);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return FromTicks(UnixEpochTicks) + TimeSpan::FromMilliseconds(milliseconds);
}

DateTime DateTime::Parse(std::string_view text) {
    Detail::TimeScanner scanner(text, "an ISO 8601 date and time");
    const int year = scanner.Number(4, 4, 9999);
    scanner.Expect('-');
    const int month = scanner.Number(2, 2, 12);
    scanner.Expect('-');
    const int day = scanner.Number(2, 2, 31);

    TimeSpan timeOfDay;
    TimeSpan utcOffset;
    // The scanner has trimmed the text, so a space here is not a trailing one and a time must
    // follow.
    if (scanner.Accept('T') || scanner.Accept(' ')) {
        timeOfDay = TimeSpan::FromHours(scanner.Number(2, 2, 23));
        timeOfDay += scanner.AfterHours();
        utcOffset = ScanOffset(scanner);
    }
    scanner.Require(scanner.AtEnd());
    try {
        // Midnight plus the time of day is the clock reading, from which FromTicks takes the
        // offset. The scanner's limits let year 0 and 30 February through; they are refused here,
        // and the exception is turned into the one Parse promises, with its cause kept.
        return FromTicks(DateTime(year, month, day).Ticks() + timeOfDay.Ticks(), utcOffset);
    } catch (const ArgumentOutOfRangeException&) {
        throw FormatException(fmt::format("'{0}' is not a time that exists", text), std::current_exception());
    }
}

std::string DateTime::ToString() const {
    std::string clock = TimeOfDay().ToString();
    // TimeSpan prints seven digits of fraction, so "12:00:00.5000000" is cut to "12:00:00.5".
    // Without this condition a plain "12:00:00" would lose its last zeros.
    if (Ticks() % TimeSpan::TicksPerSecond != 0) {
        clock.erase(clock.find_last_not_of('0') + 1);
    }
    // The sign comes from the whole offset, because at -00:30 the hours are 0 and have none.
    return fmt::format("{:04}-{:02}-{:02}T{}{}{:02}:{:02}", Year(), Month(), Day(), clock,
                       offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()), std::abs(offset.Minutes()));
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Dividing before subtracting rounds down before 1970 too: half a second before the epoch
    // gives -1, where subtracting first would give 0.
    return utcTicks / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return utcTicks / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

int DateTime::Year() const {
    return static_cast<int>(DateOf(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(DateOf(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(DateOf(*this).day()));
}

Weekday DateTime::DayOfWeek() const {
    // c_encoding numbers the days from Sunday as 0, so Weekday must keep that order.
    return static_cast<Weekday>(std::chrono::weekday(DayOf(*this)).c_encoding());
}

} // namespace Orvane

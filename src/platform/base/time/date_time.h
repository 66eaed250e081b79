#pragma once

#include "platform/base/time/time_span.h"

namespace Orvane {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// An instant of the years 1 to 9999 and the offset from UTC at which its clock is read. Comparison and subtraction
// see only the instant. The default is the first one, in UTC; leaving the range throws ArgumentOutOfRangeException.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, TimeSpan utcOffset = {});

    // From Clock, so a test's driven clock holds here too. Game rules ask the time provider instead.
    static DateTime UtcNow();
    // The same instant at the device's offset.
    static DateTime LocalNow();
    static DateTime Latest();

    // Ticks of 100 ns since year 1, as the clock at that offset reads.
    static DateTime FromTicks(std::int64_t clockTicks, TimeSpan utcOffset = {});
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    // ISO 8601: "2025-01-06T12:00:00.5+03:00". Parse also takes "Z", a time without an offset (as UTC) and a date
    // alone, and throws FormatException.
    static DateTime Parse(std::string_view text);
    std::string ToString() const;

    constexpr std::int64_t UtcTicks() const { return utcTicks; }
    constexpr std::int64_t Ticks() const { return utcTicks + offset.Ticks(); }
    constexpr TimeSpan Offset() const { return offset; }
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    Weekday DayOfWeek() const;
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(Ticks() % TimeSpan::TicksPerDay); }
    // Midnight of the same date, at the same offset.
    DateTime Date() const { return *this - TimeOfDay(); }

    // The same instant on another clock.
    DateTime ToOffset(TimeSpan utcOffset) const { return FromTicks(utcTicks + utcOffset.Ticks(), utcOffset); }
    DateTime ToUtc() const { return ToOffset({}); }
    // Another instant: the same clock reading, taken as UTC.
    DateTime ClockAsUtc() const { return FromTicks(Ticks()); }

    DateTime AddSeconds(auto count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(auto count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(auto count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(auto count) const { return *this + TimeSpan::FromDays(count); }

    DateTime operator+(TimeSpan span) const { return FromTicks(Ticks() + span.Ticks(), offset); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr TimeSpan operator-(const DateTime& other) const { return TimeSpan::FromTicks(utcTicks - other.utcTicks); }
    constexpr bool operator==(const DateTime& other) const { return utcTicks == other.utcTicks; }
    constexpr auto operator<=>(const DateTime& other) const { return utcTicks <=> other.utcTicks; }

    std::size_t Hash() const { return static_cast<std::size_t>(utcTicks); }

private:
    std::int64_t utcTicks = 0;
    TimeSpan offset;
};

} // namespace Orvane

template <>
struct fmt::formatter<Orvane::DateTime> : Orvane::ToStringFormatter {};

/*
 * Holds a length of time as one signed 64-bit count of ticks, with arithmetic that also works in
 * constant expressions. The factories for units and operator* share Scaled, which has one overload
 * for integers and one for floating point and reports a result that does not fit through
 * ThrowTooLong. Hours() and its like split the count into clock parts, while the Total functions
 * give the whole span in one unit.
 */
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/text/to_string_formatter.h"

namespace Orvane {

// A signed length of time in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    // A day is 864,000,000,000 ticks, more than 32 bits hold, so counts of ticks need
    // std::int64_t.
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    // Each takes an integer or a floating-point number, and throws OverflowException for a NaN or too long a span.
    static constexpr TimeSpan FromMilliseconds(auto count) { return Scaled(count, TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(auto count) { return Scaled(count, TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(auto count) { return Scaled(count, TicksPerMinute); }
    static constexpr TimeSpan FromHours(auto count) { return Scaled(count, TicksPerHour); }
    static constexpr TimeSpan FromDays(auto count) { return Scaled(count, TicksPerDay); }

    // [-][days.]hh:mm:ss[.fffffff]; Parse throws FormatException.
    static TimeSpan Parse(std::string_view text);
    std::string ToString() const;

    constexpr std::int64_t Ticks() const { return ticks; }

    // The parts, as a clock shows them; all have the sign of the whole.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    // Division truncates toward zero, which keeps the sign in each part: for -90 minutes Hours()
    // is -1 and Minutes() is -30, while TotalHours() is -1.5.
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return In(TicksPerDay); }
    constexpr double TotalHours() const { return In(TicksPerHour); }
    constexpr double TotalMinutes() const { return In(TicksPerMinute); }
    constexpr double TotalSeconds() const { return In(TicksPerSecond); }
    constexpr double TotalMilliseconds() const { return In(TicksPerMillisecond); }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    // Passes the ticks as the unit, so a fractional factor rounds to the nearest tick: 5 ticks *
    // 1.5 is 8 ticks.
    constexpr TimeSpan operator*(auto factor) const { return Scaled(factor, ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // Being defaulted, it supplies == as well.
    auto operator<=>(const TimeSpan&) const = default;

    std::size_t Hash() const { return static_cast<std::size_t>(ticks); }

private:
    // Private and explicit, so a bare number cannot become a span without its unit being named.
    constexpr explicit TimeSpan(std::int64_t count) : ticks(count) {}

    // Not constexpr, so a constant that is too long fails to compile instead of throwing.
    [[noreturn]] static void ThrowTooLong();

    static constexpr TimeSpan Scaled(std::integral auto count, std::int64_t unit) {
        std::int64_t product = 0;
        // Works on the exact product, so unsigned counts are judged correctly too.
        if (__builtin_mul_overflow(count, unit, &product)) {
            ThrowTooLong();
        }
        return TimeSpan(product);
    }

    static constexpr TimeSpan Scaled(std::floating_point auto count, std::int64_t unit) {
        const double product = count * static_cast<double>(unit);
        // Asks for "not inside" because each comparison with a NaN is false, so a NaN is refused
        // as well. The upper bound is exclusive, as 2^63 itself does not fit.
        if (!(product > -0x1p63 && product < 0x1p63)) {
            ThrowTooLong();
        }
        // The cast drops the fraction, so half a tick is added away from zero first: 7.5 gives 8
        // and -7.5 gives -8.
        return TimeSpan(static_cast<std::int64_t>(product + (product < 0 ? -0.5 : 0.5)));
    }

    // A double holds whole numbers exactly up to 2^53; in longer spans the last ticks may be
    // rounded.
    constexpr double In(std::int64_t unit) const { return static_cast<double>(ticks) / static_cast<double>(unit); }

    std::int64_t ticks = 0;
};

} // namespace Orvane

template <>
struct fmt::formatter<Orvane::TimeSpan> : Orvane::ToStringFormatter {};

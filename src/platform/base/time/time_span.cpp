/*
 * Converts spans to and from text, with one sign in front for the whole span.
 */
#include "platform/base/time/time_span.h"

#include <cstdlib>

#include "platform/base/time/time_scanner.h"

namespace Orvane {

TimeSpan TimeSpan::Parse(std::string_view text) {
    constexpr int maxDays = 10'675'198;
    Detail::TimeScanner scanner(text, "a time span");
    const bool isNegative = scanner.Accept('-');
    int days = 0;
    // Only a '.' after it shows that the first number was days, so it is read with the limit for
    // days; hours are held below 24 at the end.
    int hours = scanner.Number(1, 8, maxDays);
    if (scanner.Accept('.')) {
        days = hours;
        hours = scanner.Number(1, 2, 99);
    }
    const TimeSpan span = FromDays(days) + FromHours(hours) + scanner.AfterHours();
    scanner.Require(hours < 24 && scanner.AtEnd());
    return isNegative ? -span : span;
}

std::string TimeSpan::ToString() const {
    const std::int64_t fraction = std::abs(ticks % TicksPerSecond);
    // The parts carry the span's sign, so each is printed without it. Minus half a second has only
    // zero parts and still prints as "-00:00:00.5000000".
    return fmt::format("{}{}{:02}:{:02}:{:02}{}", ticks < 0 ? "-" : "",
                       Days() != 0 ? fmt::format("{}.", std::abs(Days())) : "", std::abs(Hours()), std::abs(Minutes()),
                       std::abs(Seconds()), fraction != 0 ? fmt::format(".{:07}", fraction) : "");
}

void TimeSpan::ThrowTooLong() {
    throw OverflowException("The time span is too long or not a number");
}

} // namespace Orvane

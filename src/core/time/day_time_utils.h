#pragma once

#include "platform/base/time/date_time.h"

// When the game's day turns over. A time exactly at a day start is its own next day start.
namespace Orvane::Core::DayTimeUtils {

// Days start so many hours after midnight UTC. The source's clock is read as UTC, whatever its offset.
DateTime GetNextDayStartForTime(const DateTime& sourceTime, int dayStartHoursOffset);
bool IsDayChangedSinceTime(const DateTime& sourceTime, const DateTime& currentTime, int dayStartHoursOffset);

// Days start at the time of day of `dayStartTime`, at its offset.
DateTime GetNextDayStartForTime(const DateTime& sourceTime, const DateTime& dayStartTime);
bool IsDayChangedSinceTime(const DateTime& sourceTime, const DateTime& currentTime, const DateTime& dayStartTime);

} // namespace Orvane::Core::DayTimeUtils

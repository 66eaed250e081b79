#pragma once

#include <string>

#include "configuration/localization/localization_provider.h"

namespace Orvane::UI {

// The examples are for 1 day, 2 hours, 3 minutes and 4 seconds. Several formats end in a space.
enum class TimeFormat {
    ShortLabel_DaysHoursMinutesSeconds = 0,     // 1d 2h 3m 4s
    ShortLabel_Colon_DaysHoursMinutes = 1,      // 01d 02h 03m
    ShortLabel_ThreeLargest = 2,                // 1d 2h 3m
    ShortLabel_Dot_DaysHoursMinutesSeconds = 3, // 1d. 2h. 3m.
    ShortLabel_OnlySeconds = 4,                 // 93785 s, rounded up
    ShortLabel_TwoLargest = 5,                  // 1d 2h
    ShortLabel_Colon_MinutesSeconds = 6,        // 1563m:04s
    NoLabel_OnlyDaysCeilUp = 10,                // 2
    NoLabel_Colon_HoursMinutes = 11,            // 26:03
    NoLabel_Colon_HoursMinutesSeconds = 12,     // 26:03:04
    NoLabel_OnlyMinutesCeilUp = 13,             // 4
    NoLabel_Colon_MinutesSecond = 14,           // 1563:04
    NoLabel_Colon_DaysHoursMinutesSeconds = 15, // 01 : 02 : 03 : 04
    FullLabel_SkipZero = 20,                    // 1 days 2 hours 3 minutes 4 seconds
    FullLabel_LargestValue = 21,                // 1 days
};
ORVANE_ENUM(TimeFormat, ShortLabel_DaysHoursMinutesSeconds, ShortLabel_Colon_DaysHoursMinutes, ShortLabel_ThreeLargest,
            ShortLabel_Dot_DaysHoursMinutesSeconds, ShortLabel_OnlySeconds, ShortLabel_TwoLargest,
            ShortLabel_Colon_MinutesSeconds, NoLabel_OnlyDaysCeilUp, NoLabel_Colon_HoursMinutes,
            NoLabel_Colon_HoursMinutesSeconds, NoLabel_OnlyMinutesCeilUp, NoLabel_Colon_MinutesSecond,
            NoLabel_Colon_DaysHoursMinutesSeconds, FullLabel_SkipZero, FullLabel_LargestValue)

namespace TimeUtils {

inline constexpr Core::UILocalizationId DaysId{277104334};
inline constexpr Core::UILocalizationId HoursId{1703590166};
inline constexpr Core::UILocalizationId MinutesId{-488032992};
inline constexpr Core::UILocalizationId SecondsId{-1886934572};
inline constexpr Core::UILocalizationId FullDaysId{170417241};
inline constexpr Core::UILocalizationId FullHoursId{910859765};
inline constexpr Core::UILocalizationId FullMinutesId{-1431171293};
inline constexpr Core::UILocalizationId FullSecondsId{54030133};

struct LocalizedLabels {
    Handle<Configuration::ILocalizationProvider> Provider;
    std::string Days;
    std::string Hours;
    std::string Minutes;
    std::string Seconds;
    std::string FullDays;
    std::string FullHours;
    std::string FullMinutes;
    std::string FullSeconds;
};

// Good until it is asked for those of another provider.
const LocalizedLabels& GetLocalizedLabels(const Ref<Configuration::ILocalizationProvider>& localizationProvider);

// The formats without labels need no provider.
std::string FormatSecondsToString(int value, const Ref<Configuration::ILocalizationProvider>& localizationProvider,
                                  TimeFormat format);

} // namespace TimeUtils

} // namespace Orvane::UI

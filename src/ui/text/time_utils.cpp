/*
 * Turns a count of seconds into text in one of the TimeFormat layouts. FormatSecondsToString
 * splits the value into Units, tries the formats without labels first, and only then fetches the
 * localized labels, so the provider is not touched for plain digits. The labels are held in
 * process state and shared between calls until another provider is passed.
 */
#include "ui/text/time_utils.h"

#include <optional>

#include <fmt/format.h>

#include "platform/base/process_state.h"

namespace Orvane::UI::TimeUtils {
namespace {

// A duration, taken apart.
struct Units {
    explicit Units(int value)
        : TotalSeconds(value),
          TotalMinutes(value / 60),
          TotalHours(value / 3600),
          Days(value / 86400),
          Hours(TotalHours % 24),
          Minutes(TotalMinutes % 60),
          Seconds(value % 60) {}

    // Members are initialised in this order, so the totals must stay above the parts computed from
    // them. 93784 seconds give totals of 1563 minutes and 26 hours, from which 1563 % 60 leaves 3
    // minutes and 26 % 24 leaves 2 hours.
    int TotalSeconds;
    int TotalMinutes;
    int TotalHours;
    int Days;
    int Hours;
    int Minutes;
    int Seconds;
};

// The sign does not count as a digit.
std::string Padded(int number) {
    // The width counts the sign, so -5 needs 3 to become -05, as 5 needs 2 to become 05. Longer
    // numbers are not cut.
    return fmt::format("{0:0{1}}", number, number < 0 ? 3 : 2);
}

std::optional<std::string> WithoutLabels(const Units& time, TimeFormat format) {
    switch (format) {
    case TimeFormat::NoLabel_OnlyDaysCeilUp:
        return std::to_string(time.Days + 1);
    case TimeFormat::NoLabel_Colon_HoursMinutes:
        return Padded(time.TotalHours) + ':' + Padded(time.Minutes);
    case TimeFormat::NoLabel_Colon_HoursMinutesSeconds:
        return Padded(time.TotalHours) + ':' + Padded(time.Minutes) + ':' + Padded(time.Seconds);
    case TimeFormat::NoLabel_OnlyMinutesCeilUp:
        return std::to_string(time.Minutes + 1);
    case TimeFormat::NoLabel_Colon_MinutesSecond:
        return Padded(time.TotalMinutes) + ':' + Padded(time.Seconds);
    case TimeFormat::NoLabel_Colon_DaysHoursMinutesSeconds:
        return fmt::format("{0} : {1} : {2} : {3}", Padded(time.Days), Padded(time.Hours), Padded(time.Minutes),
                           Padded(time.Seconds));
    // An empty result tells the caller that the format needs labels.
    default:
        return std::nullopt;
    }
}

// The formats that begin at the largest unit there is, and differ in where they stop.
std::string FromLargestUnit(const Units& time, const LocalizedLabels& labels, TimeFormat format) {
    const bool showsTwo = format == TimeFormat::ShortLabel_TwoLargest;
    const std::string_view dot = format == TimeFormat::ShortLabel_Dot_DaysHoursMinutesSeconds ? "." : "";
    const bool hasDays = time.Days > 0;
    const bool isLong = hasDays || time.Hours > 0;

    std::string text;
    const auto append = [&](bool isShown, int count, const std::string& label, std::string_view gap) {
        if (isShown) {
            text += fmt::format("{0}{1}{2}{3}", count, label, dot, gap);
        }
    };
    append(hasDays, time.Days, labels.Days, " ");
    append(isLong, time.Hours, labels.Hours, " ");
    // The two-unit format takes minutes whenever there are no days, so 5 seconds read 0m 5s. The
    // others show zero minutes only behind hours above zero: with all units, 7205 seconds give 2h
    // 0m 5s, but one day and 5 seconds give 1d 0h 5s.
    append(showsTwo ? !hasDays : time.Minutes > 0 || time.Hours > 0, time.Minutes, labels.Minutes, " ");
    // Under an hour all of these formats show seconds; from an hour on only the one with all units
    // does.
    append(!isLong || format == TimeFormat::ShortLabel_DaysHoursMinutesSeconds, time.Seconds, labels.Seconds, "");
    return text;
}

std::string InWords(const Units& time, const LocalizedLabels& labels, bool isLargestOnly) {
    const std::pair<int, const std::string&> largerUnits[] = {
        {time.Days, labels.FullDays}, {time.Hours, labels.FullHours}, {time.Minutes, labels.FullMinutes}};
    std::string text;
    for (const auto& [count, word] : largerUnits) {
        if (count <= 0) {
            continue;
        }
        text += fmt::format("{0} {1}", count, word);
        if (isLargestOnly) {
            return text;
        }
        text += ' ';
    }
    // A duration of 0 therefore gives "0" and the word for seconds when only the largest unit is
    // wanted, and an empty text otherwise.
    return isLargestOnly || time.Seconds > 0 ? text + fmt::format("{0} {1}", time.Seconds, labels.FullSeconds) : text;
}

} // namespace

const LocalizedLabels& GetLocalizedLabels(const Ref<Configuration::ILocalizationProvider>& localizationProvider) {
    auto& labels = ProcessState::Get<LocalizedLabels>();
    // The provider is the only key. When it differs, all eight strings are read together, in the
    // order of the fields of LocalizedLabels, and whoever still holds the reference sees them
    // replaced in place.
    if (!labels.Provider || labels.Provider != localizationProvider) {
        const auto read = [&](Core::UILocalizationId id) { return localizationProvider->GetLocalizedString(id); };
        labels = {localizationProvider, read(DaysId),      read(HoursId),       read(MinutesId),    read(SecondsId),
                  read(FullDaysId),     read(FullHoursId), read(FullMinutesId), read(FullSecondsId)};
    }
    return labels;
}

std::string FormatSecondsToString(int value, const Ref<Configuration::ILocalizationProvider>& localizationProvider,
                                  TimeFormat format) {
    const Units time(value);
    if (auto text = WithoutLabels(time, format)) {
        return std::move(*text);
    }
    const LocalizedLabels& labels = GetLocalizedLabels(localizationProvider);
    switch (format) {
    case TimeFormat::ShortLabel_Colon_DaysHoursMinutes:
        return fmt::format("{0}{1} {2}{3} {4}{5}", Padded(time.Days), labels.Days, Padded(time.Hours), labels.Hours,
                           Padded(time.Minutes), labels.Minutes);
    case TimeFormat::ShortLabel_OnlySeconds:
        return fmt::format("{0} {1}", time.TotalSeconds + 1, labels.Seconds);
    case TimeFormat::ShortLabel_Colon_MinutesSeconds:
        return Padded(time.TotalMinutes) + labels.Minutes + ':' + Padded(time.Seconds) + labels.Seconds;
    case TimeFormat::FullLabel_SkipZero:
    case TimeFormat::FullLabel_LargestValue:
        return InWords(time, labels, format == TimeFormat::FullLabel_LargestValue);
    // Any format not named above lands here, so a new TimeFormat value needs a case of its own
    // unless it begins at the largest unit.
    default:
        return FromLargestUnit(time, labels, format);
    }
}

} // namespace Orvane::UI::TimeUtils

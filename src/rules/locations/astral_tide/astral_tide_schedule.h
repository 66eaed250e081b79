#pragma once

#include <cstdint>

#include "rules/locations/astral_tide/astral_tide_parameters_generator.h"

namespace Orvane::Rules {

// When the seasons run, as the backend decides it from the configured times. A season starts at the configured day
// and time of the week, in UTC, and lasts until the next moment of the configured end; an end equal to the start makes
// it last a whole week. `SeasonGapWeeks` whole weeks lie between the week of one season and that of the next. Seasons
// are counted from the first that starts after Sunday 1969-12-28, the week of 1970-01-01, and that count, cut to 16
// bits, is their index.
class AstralTideSchedule {
public:
    explicit AstralTideSchedule(const AstralTideRegistry& registry);

    // The last season that started at or before the time, as the current one, and the one before it as the previous.
    AstralTideSeasons SeasonsAt(const DateTime& time) const;
    // When the season after the one current at the time starts, and SeasonsAt gives other seasons.
    DateTime NextStartAfter(const DateTime& time) const;

private:
    std::int64_t CountAt(const DateTime& time) const;
    DateTime StartOf(std::int64_t count) const;
    AstralTideParameters Season(std::int64_t count) const;

    AstralTideParametersGenerator generator;
    std::int64_t startOffset = 0; // from the start of the week, in ticks
    std::int64_t duration = 0;
    std::int64_t period = 0;
};

} // namespace Orvane::Rules

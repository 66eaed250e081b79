#pragma once

#include <optional>

#include "configuration/values/interval_value.h"
#include "configuration/values/progression.h"

// Numbers that grow with a rank. They grow as floats; a whole result drops its fraction, and a byte keeps its low bits.
// GetSource gives the values of the ranks below `count`, by adding up the steps.
namespace Orvane::Configuration {

template <class T>
struct Progressive {
    T GetByRank(std::uint16_t rank) const;
    std::vector<T> GetSource(int count) const;

    bool operator==(const Progressive&) const = default;

    T BaseValue{};
    Configuration::Progression Progression;

    ORVANE_FIELDS(BaseValue, Progression)
};

using ProgressiveInt = Progressive<int>;
using ProgressiveFloat = Progressive<float>;

// Grows by several progressions at once.
template <class T>
struct MultiProgressive {
    T GetByRank(std::uint16_t rank) const;
    std::vector<T> GetSource(int count) const;
    // The next rank at which a progression steps that does not step at every rank; the largest int less 1 for none.
    int GetNextMilestoneByRank(int rank) const;

    bool operator==(const MultiProgressive&) const = default;

    T BaseValue{};
    ConfigNativeList<Progression> Progressions;

    ORVANE_FIELDS(BaseValue, Progressions)
};

using MultiProgressiveInt = MultiProgressive<int>;
using MultiProgressiveFloat = MultiProgressive<float>;
using MultiProgressiveByte = MultiProgressive<std::uint8_t>;

struct IntervalToProgressions {
    Configuration::Interval Interval;
    ConfigNativeList<Progression> Progressions;

    ORVANE_FIELDS(Interval, Progressions)
};

// Grows by other progressions in each interval. The intervals count from 1: rank 4 grows by the one that includes 5.
struct MultiProgressiveIntervalInt {
    int GetByRank(std::uint16_t rank) const;
    std::vector<int> GetSource(int count) const;
    // The first that includes the index, or null.
    const IntervalToProgressions* TryGetIntervalProgressiveIntervalInt(int index) const;

    int BaseValue = 0;
    ConfigNativeList<IntervalToProgressions> Intervals;

    ORVANE_FIELDS(BaseValue, Intervals)
};

// Has a value only at the last rank of each period.
struct PeriodicProgressiveInt {
    std::optional<int> GetByRank(std::uint16_t rank) const;
    // Steps only at the ends of periods, and so may stay below GetByRank.
    std::vector<std::optional<int>> GetSource(int count) const;

    int BaseValue = 0;
    int Period = 0;
    Configuration::Progression Progression;

    ORVANE_FIELDS(BaseValue, Period, Progression)
};

// The relay codecs of Progression and ProgressiveInt.
void RegisterProgressionCodecs();

} // namespace Orvane::Configuration

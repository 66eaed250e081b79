/*
 * Looks up values by rank through a list of intervals, with a default for ranks that none
 * includes. GetByRank scans the list in order, and GetSource repeats that scan for each rank.
 * Contains and ToHashSet look at the stored values instead, whether or not a rank can reach them.
 */
#pragma once

#include "configuration/values/config_native_list.h"
#include "configuration/values/ranked_value.h"
#include "platform/base/collections/ordered_set.h"
#include "platform/base/types/fields.h"

namespace Orvane::Configuration {

// Half-open: 2 to 5 includes 2, 3 and 4, so neighbours can share a bound without overlapping.
// Equal bounds, as in a default Interval, include nothing.
struct Interval {
    bool Include(int index) const { return IncludeStartIndex <= index && index < ExcludeEndIndex; }
    bool operator==(const Interval&) const = default;

    int IncludeStartIndex = 0;
    int ExcludeEndIndex = 0;

    ORVANE_FIELDS(IncludeStartIndex, ExcludeEndIndex)
};

template <class T>
struct IntervalToValue {
    Configuration::Interval Interval;
    T Value{};

    ORVANE_FIELDS(Interval, Value)
};

// A value for each interval of ranks. Where intervals overlap, the earlier one holds.
template <class T>
struct IntervalValue {
    // The reference points into this table or its shared elements, so it must not outlive them or
    // an edit of the list.
    const T& GetByRank(std::uint16_t rank) const {
        for (const IntervalToValue<T>& pair : Intervals) {
            if (pair.Interval.Include(rank)) {
                return pair.Value;
            }
        }
        return DefaultValue;
    }

    std::vector<T> GetSource(int count) const {
        return Tabulate(count, [this](std::uint16_t rank) { return GetByRank(rank); });
    }

    // Whether it is the default or the value of an interval.
    bool Contains(const T& item) const {
        return DefaultValue == item || FindFirst(Intervals, [&](const auto& pair) { return pair.Value == item; });
    }

    OrderedSet<T> ToHashSet() const {
        // Starts from the default, so the set is never empty.
        OrderedSet<T> values{DefaultValue};
        for (const IntervalToValue<T>& pair : Intervals) {
            values.Add(pair.Value);
        }
        return values;
    }

    T DefaultValue{};
    ConfigNativeList<IntervalToValue<T>> Intervals;

    ORVANE_FIELDS(DefaultValue, Intervals)
};

} // namespace Orvane::Configuration

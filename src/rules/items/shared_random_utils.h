#pragma once

#include "platform/base/collections/list.h"
#include "platform/base/random/random.h"

namespace Orvane::Rules::SharedRandomUtils {

// The index of a list of WeightedItem that a draw from [0, 1) lands on; -1 when it lands on none.
int IndexAtDraw(const auto& items, double draw) {
    int total = 0;
    for (const auto& item : items) {
        total += item.Weight;
    }
    const float threshold = static_cast<float>(total) * static_cast<float>(draw);
    int reached = 0;
    return FindIndex(items, [&](const auto& item) {
        reached += item.Weight;
        return threshold < static_cast<float>(reached);
    });
}

// -1 when the list is empty or nothing has weight. A single item is picked without a draw.
int PickWeightedIndex(const auto& items, Random& random) {
    return CountOf(items) < 2 ? CountOf(items) - 1 : IndexAtDraw(items, random.NextDouble());
}

inline float RangeIncludingMax(float min, float max, Random& random) {
    return min + static_cast<float>(static_cast<double>(max - min) * random.NextDouble());
}

} // namespace Orvane::Rules::SharedRandomUtils

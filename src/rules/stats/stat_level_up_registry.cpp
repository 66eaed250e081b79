/*
 * Computes what stat levels cost and how many points class levels grant, all from one
 * StatLevelUpEntry.
 */
#include "rules/stats/stat_level_up_registry.h"

#include "platform/base/collections/list.h"
#include "platform/base/math/scalar.h"

namespace Orvane::Rules::inline StatLevelUpRegistryExtension {

int GetStatLevelUpCost(const StatLevelUpEntry& entry, int currentLevel) {
    const auto cost = entry.CostIncreaseParameters.GetByRank(static_cast<std::uint16_t>(currentLevel));
    // Also keeps a zero divisor out of the division below.
    if (cost.IncreaseFrequency <= 0) {
        return cost.DefaultDelta;
    }
    // Counts by the level being bought. With a frequency of 5, a default of 10 and an increase of
    // 2, going from 4 to 5 costs 12 and from 5 to 6 costs 14.
    const int steps = CeilToInt(static_cast<float>(currentLevel + 1) / static_cast<float>(cost.IncreaseFrequency));
    return cost.DefaultDelta + cost.IncreaseDelta * steps;
}

int GetClassLevelUpStatPointsDelta(const StatLevelUpEntry& entry, int currentLevel) {
    const int* points = TryGetAtIndex(entry.StatPointsFromClassLevel, currentLevel + 1);
    return points ? *points : 0;
}

int GetTotalStatPointsOnLevel(const StatLevelUpEntry& entry, int currentLevel) {
    int total = 0;
    for (int level = 0; level <= currentLevel; ++level) {
        total += At(entry.StatPointsFromClassLevel, level);
    }
    return total;
}

int GetSpentStatPoints(const StatLevelUpEntry& entry, const ClassStatLevel& stat) {
    int spent = 0;
    // Each cost is that of leaving a level, so Start 1 with Upgraded 3 sums levels 1, 2 and 3.
    for (int level = stat.Start; level < stat.Start + stat.Upgraded; ++level) {
        spent += GetStatLevelUpCost(entry, level);
    }
    return spent;
}

} // namespace Orvane::Rules::inline StatLevelUpRegistryExtension

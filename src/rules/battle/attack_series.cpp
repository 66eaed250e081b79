/*
 * Finds the configuration of one attack type within a series.
 */
#include "rules/battle/attack_series.h"

#include "core/collections/collection_extensions.h"

namespace Orvane::Rules {

SeriesAttackConfig AttackSeriesUtils::GetSeriesAttackConfig(const AttackSeriesParameters& series,
                                                            SeriesAttackType type) {
    // The result is a copy. For a missing type its Type reads Type1, the zero value, so Type alone
    // does not show that the search failed.
    return Core::FirstOrDefault(series.AttackTypeConfigs, [&](const auto& attack) { return attack.Type == type; });
}

} // namespace Orvane::Rules

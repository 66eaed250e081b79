#pragma once

#include "rules/battle/location_kind_registry.h"

namespace Orvane::Rules::LocationKindUtils {

inline bool ContainsHealthMultipliers(const LocationKindEntry& kind) {
    return !kind.HealthUnitMultiplier.empty();
}

// What the health of computer-controlled units is multiplied by while that many players are present.
inline float FindHealthMultiplier(const LocationKindEntry& kind, int playerCount) {
    return FindMultiplier(kind.HealthUnitMultiplier, playerCount);
}

} // namespace Orvane::Rules::LocationKindUtils

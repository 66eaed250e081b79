#pragma once

#include "platform/base/collections/ordered_map.h"
#include "platform/base/random/xorshift_random.h"
#include "rules/battle/unit_spawner_group_registry.h"

namespace Orvane::Rules::UnitSpawnerGroupRegistryUtils {

using UnitVariants = std::vector<Core::WeightedItem<Core::UnitId>>;

// Draws the variants of each group that are in play in one location.
// Throws ArgumentException for a group whose limiter is negative, or above the number of its variants.
OrderedMap<Core::UnitSpawnerGroupId, UnitVariants> GetGroupsWithRandomUnits(const UnitSpawnerGroupRegistry& registry,
                                                                            XorshiftRandom& random);

} // namespace Orvane::Rules::UnitSpawnerGroupRegistryUtils

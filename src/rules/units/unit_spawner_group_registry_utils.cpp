/*
 * Picks a random subset of unit variants for each spawner group, working on copies so that the
 * registry stays unchanged. All groups draw from the same generator in registry order, so adding a
 * group can change the draws of those after it.
 */
#include "rules/units/unit_spawner_group_registry_utils.h"

#include "core/random/random_utils.h"
#include "platform/base/exception.h"

namespace Orvane::Rules::UnitSpawnerGroupRegistryUtils {

OrderedMap<Core::UnitSpawnerGroupId, UnitVariants> GetGroupsWithRandomUnits(const UnitSpawnerGroupRegistry& registry,
                                                                            XorshiftRandom& random) {
    OrderedMap<Core::UnitSpawnerGroupId, UnitVariants> groups;
    for (const auto& [id, group] : registry) {
        if (group.DiversityLimiter < 0 || group.DiversityLimiter > CountOf(group.UnitVariants)) {
            throw ArgumentException("{0} cannot keep {1} of its {2} variants", id, group.DiversityLimiter,
                                    group.UnitVariants.size());
        }
        UnitVariants& variants = groups.Add(id, group.UnitVariants);
        Core::RandomUtils::Shuffle(variants, random);
        // Thanks to the check above this only ever shrinks the list: 5 variants with a limiter of
        // 2 keep the first 2 after the shuffle. A limiter of 0 leaves the group listed but empty.
        variants.resize(group.DiversityLimiter);
    }
    return groups;
}

} // namespace Orvane::Rules::UnitSpawnerGroupRegistryUtils

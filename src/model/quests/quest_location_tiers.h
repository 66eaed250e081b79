#pragma once

#include <vector>

#include "model/global_map/global_map_node_utils.h"
#include "rules/quests/quest_parameters.h"

namespace Orvane::Model::QuestLogicUtils {

// The tier rule of the location quests: any tier when none is asked for, else the tier of the current location's node.
inline bool IsLocationTierSuitable(const std::vector<int>& requiredTiers, Core::LocationId currentLocationId,
                                   const IReputationRestrictionsProvider& restrictionsProvider,
                                   const Rules::GlobalMapProvider& globalMapProvider) {
    if (requiredTiers.empty()) {
        return true;
    }
    const int tier = GlobalMapNodeUtils::GetNodeTier(globalMapProvider, currentLocationId, restrictionsProvider);
    return Rules::IsEmptyOrContains(requiredTiers, tier);
}

} // namespace Orvane::Model::QuestLogicUtils

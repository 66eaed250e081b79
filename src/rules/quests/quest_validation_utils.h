#pragma once

#include "rules/quests/quest_parameters.h"
#include "rules/quests/quest_registry.h"

namespace Orvane::Rules::QuestValidationUtils {

// The restriction of a quest that is to be done in certain locations; false for one that may be done anywhere.
inline bool IsLocationRestrictedQuest(const QuestEntry& quest, LocationRestriction& restriction) {
    const auto* located = quest.Parameters.As<ILocationRestrictedParameter>();
    if (!located) {
        return false;
    }
    restriction = located->GetLocationRestriction();
    return true;
}

inline bool IsLocationValidForQuest(const LocationRestriction& restriction, Core::LocationId locationId, int tier) {
    return (restriction.LocationId == Core::LocationId() || restriction.LocationId == locationId) &&
           IsEmptyOrContains(restriction.LocationIds, locationId) && IsEmptyOrContains(restriction.LocationTiers, tier);
}

} // namespace Orvane::Rules::QuestValidationUtils

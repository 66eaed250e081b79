#pragma once

#include "rules/containers/player_items_interface.h"
#include "rules/items/player_items_index.h"
#include "rules/quests/item_quest_parameters.h"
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

// Whether the player holds what a quest asks to hand over; any other quest asks for nothing.
inline bool AreQuestRequirementsMet(IPlayerItems& playerItems, const QuestEntry* quest) {
    const auto* spend = quest ? quest->Parameters.As<SpendItemsQuestParameters>() : nullptr;
    return !spend || IsEnoughItems(playerItems, spend->ItemsToSpend, 1);
}

} // namespace Orvane::Rules::QuestValidationUtils

#pragma once

#include <span>

#include "rules/quests/progression_quest_parameters.h"
#include "rules/quests/quest_validation_utils.h"

// Which node of the global map a quest leads to.
namespace Orvane::Rules::GlobalMapQuestTargetUtils {

// The node of home on the global map.
inline constexpr Core::GlobalMapNodeId HomeNodeId{-6260891};

// The node that a quest names itself: that of a rank to reach, or home for an upgrade of equipment.
inline bool IsGlobalMapNodeRestrictedQuest(const QuestEntry& quest, Core::GlobalMapNodeId& nodeId) {
    if (const auto* rank = quest.Parameters.As<GetLocationRankQuestParameters>()) {
        nodeId = rank->GlobalMapNodeId;
        return true;
    }
    if (quest.Parameters.As<UpgradeEquipmentParameters>()) {
        nodeId = HomeNodeId;
        return true;
    }
    nodeId = {};
    return false;
}

// Whether the quest is done at the node: the node it names, or one of the node's locations at the node's tier.
inline bool IsGlobalMapNodeQuestTarget(const QuestEntry& quest, std::span<const Core::LocationId> locationIds,
                                       Core::GlobalMapNodeId nodeId, int nodeTier) {
    Core::GlobalMapNodeId named;
    if (IsGlobalMapNodeRestrictedQuest(quest, named)) {
        return named == nodeId;
    }
    LocationRestriction restriction;
    if (!QuestValidationUtils::IsLocationRestrictedQuest(quest, restriction) || restriction.IsEmpty()) {
        return false;
    }
    for (const Core::LocationId location : locationIds) {
        if (QuestValidationUtils::IsLocationValidForQuest(restriction, location, nodeTier)) {
            return true;
        }
    }
    return false;
}

} // namespace Orvane::Rules::GlobalMapQuestTargetUtils

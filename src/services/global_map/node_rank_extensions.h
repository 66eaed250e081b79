#pragma once

#include "rules/goods_packs/config/node_rank_registry.h"
#include "rules/reputation/reputation_restriction_service.h"
#include "state/global_map/global_map_state.h"

namespace Orvane::Services {

inline namespace GlobalMapNodeRankExtensions {

// The reputation needed to leave the rank; null when there is none.
inline const Rules::VariableRequiredReputation*
TryGetReputationRestriction(const Rules::GlobalMapNodeRankEntry& rankEntry, std::uint16_t currentRank) {
    const auto& byRank = rankEntry.RequiredReputationByRank;
    const bool isRequired = currentRank < byRank.size() && !byRank[currentRank].RequiredReputationVariants.empty();
    return isRequired ? &byRank[currentRank] : nullptr;
}

// Whatever it costs.
inline bool CanUpgradeRank(const Rules::GlobalMapNodeRankEntry& rankEntry, const State::NodeState& nodeState,
                           const State::DiariesState& diariesState, const Rules::DiaryRegistry& diaryRegistry,
                           std::uint8_t nodeTier) {
    if (nodeState.Rank >= Rules::GetMaxNodeRank(rankEntry, nodeTier)) {
        return false;
    }
    const auto* required = TryGetReputationRestriction(rankEntry, nodeState.Rank);
    return !required || std::ranges::any_of(required->RequiredReputationVariants, [&](const auto& variant) {
        return Rules::IsEnoughReputation(diariesState, variant.FractionId, variant.ReputationLevel, diaryRegistry);
    });
}

} // namespace GlobalMapNodeRankExtensions

} // namespace Orvane::Services

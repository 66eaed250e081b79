#pragma once

#include "rules/goods_packs/config/node_rank_registry.h"
#include "rules/items/player_items_index.h"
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

// Whether the player holds the price of the step up from `rank` at the tier: its currency and its items, each as the
// backend takes them. A tier row may list fewer item costs than ranks: the missing ones ask for nothing. A rank without
// a price cannot be bought.
inline bool CanPayRankUpgrade(const Rules::GlobalMapNodeRankEntry& rankEntry, std::uint8_t nodeTier, std::uint16_t rank,
                              Rules::IPlayerItemIndex& items) {
    if (rankEntry.UpgradeConfigs.empty()) {
        return false;
    }
    const Rules::TierToRankedList& row = Rules::GetTierConfig(rankEntry, nodeTier);
    if (rank >= row.UpgradeCurrencyByRank.size() || !Rules::IsEnoughCurrency(items, row.UpgradeCurrencyByRank[rank])) {
        return false;
    }
    return rank >= row.UpgradeItemCostByRank.size() || Rules::IsEnoughItems(items, row.UpgradeItemCostByRank[rank], 1);
}

} // namespace GlobalMapNodeRankExtensions

} // namespace Orvane::Services

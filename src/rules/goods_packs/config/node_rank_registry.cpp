/*
 * Looks up prices and rank limits of a map node by tier, with a different fallback for each.
 */
#include "rules/goods_packs/config/node_rank_registry.h"

#include "platform/base/collections/list.h"

namespace Orvane::Rules::inline GlobalMapNodeRankRegistryExtensions {

const TierToRankedList& GetTierConfig(const GlobalMapNodeRankEntry& entry, std::uint8_t tier) {
    // A tier without its own prices takes the last listed ones: with tiers 1, 2 and 3 in that
    // order, tier 5 gets those of 3.
    const auto* own = FindFirst(entry.UpgradeConfigs, [tier](const auto& prices) { return prices.Tier == tier; });
    return own ? *own : At(entry.UpgradeConfigs, CountOf(entry.UpgradeConfigs) - 1);
}

std::uint16_t GetMaxNodeRank(const GlobalMapNodeRankEntry& entry, std::uint8_t tier) {
    const auto* limit = FindFirst(entry.LocationMaxRank, [tier](const auto& row) { return row.Tier == tier; });
    // A tier with no row has a maximum rank of 0.
    return limit ? limit->MaxRank : 0;
}

} // namespace Orvane::Rules::inline GlobalMapNodeRankRegistryExtensions

#pragma once

#include "configuration/core/currency_item.h"
#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

struct TierToMaxRank {
    std::uint8_t Tier = 0;
    std::uint16_t MaxRank = 0;

    ORVANE_FIELDS(Tier, MaxRank)
};

struct RequiredReputation {
    Core::FractionId FractionId;
    int ReputationLevel = 0;

    ORVANE_FIELDS(FractionId, ReputationLevel)
};

// Any one of the variants is enough.
struct VariableRequiredReputation {
    std::vector<RequiredReputation> RequiredReputationVariants;

    ORVANE_FIELDS(RequiredReputationVariants)
};

struct TierToRankedList {
    std::uint8_t Tier = 0;
    std::vector<Configuration::CurrencyItem> UpgradeCurrencyByRank;
    std::vector<std::vector<Configuration::ItemPrice>> UpgradeItemCostByRank;

    ORVANE_FIELDS(Tier, UpgradeCurrencyByRank, UpgradeItemCostByRank)
};

// What the ranks of a node cost. In every list "by rank", element i leads from rank i to the next.
struct GlobalMapNodeRankEntry {
    std::vector<TierToMaxRank> LocationMaxRank;
    std::vector<VariableRequiredReputation> RequiredReputationByRank;
    std::vector<TierToRankedList> UpgradeConfigs;

    ORVANE_FIELDS(LocationMaxRank, RequiredReputationByRank, UpgradeConfigs)
};

struct GlobalMapNodeRankRegistry final : Configuration::ConfigRegistry<Core::GlobalMapNodeId, GlobalMapNodeRankEntry> {
};

inline namespace GlobalMapNodeRankRegistryExtensions {

// The last prices serve a tier that has none of its own. Throws when the entry has no prices at all.
const TierToRankedList& GetTierConfig(const GlobalMapNodeRankEntry& entry, std::uint8_t tier);
// 0 for a tier that is not listed.
std::uint16_t GetMaxNodeRank(const GlobalMapNodeRankEntry& entry, std::uint8_t tier);

} // namespace GlobalMapNodeRankRegistryExtensions

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::GlobalMapNodeRankRegistry::Entry)

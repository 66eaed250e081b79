#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

// Stats that exclude each other on one item.
struct ItemStatEnchantGroup {
    std::vector<Core::StatId> StatIds;

    ORVANE_FIELDS(StatIds)
};

struct ItemStatEnchantParameters {
    bool IsDisabled = false;
    int MinStatLevels = 0;
    int MaxStatLevels = 0;
    int MaxStats = 0;

    ORVANE_FIELDS(IsDisabled, MinStatLevels, MaxStatLevels, MaxStats)
};

struct ItemStatEnchantEntry {
    std::vector<ItemStatEnchantGroup> ExclusionGroups;
    std::vector<ItemStatEnchantParameters> EnchantParameters; // by rank

    ORVANE_FIELDS(ExclusionGroups, EnchantParameters)

    // The last parameters serve all higher ranks. Without any, it logs an error and gives zeros.
    ItemStatEnchantParameters GetByRank(std::uint16_t rank) const;
    const std::vector<ItemStatEnchantParameters>& GetSource(int /*count*/) const { return EnchantParameters; }
};

struct ItemStatEnchantRegistry final : Configuration::ConfigRegistry<Core::ItemId, ItemStatEnchantEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::ItemStatEnchantRegistry::Entry)

#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "core/random/weighted_item.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

struct UnitSpawnerGroupEntry {
    int DiversityLimiter = 0; // how many of the variants are in play in one location
    std::vector<Core::WeightedItem<Core::UnitId>> UnitVariants;

    ORVANE_FIELDS(DiversityLimiter, UnitVariants)
};

struct UnitSpawnerGroupRegistry final : Configuration::ConfigRegistry<Core::UnitSpawnerGroupId, UnitSpawnerGroupEntry> {
};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::UnitSpawnerGroupRegistry::Entry)

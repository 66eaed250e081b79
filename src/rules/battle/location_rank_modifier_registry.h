#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

struct LocationRankModifierEntry {
    // The elite kills that complete the location, by its rank. The last serves all higher ranks, and 0 means all
    // elites.
    std::vector<std::uint16_t> RequiredKills;
    std::uint16_t KillsToSpawnTriggerTarget = 0;

    ORVANE_FIELDS(RequiredKills, KillsToSpawnTriggerTarget)
};

struct LocationRankModifierRegistry final : Configuration::ConfigRegistry<Core::LocationId, LocationRankModifierEntry> {
};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::LocationRankModifierRegistry::Entry)

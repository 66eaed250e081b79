#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"
#include "rules/battle/unit_parameter_bonus.h"

namespace Orvane::Rules {

// What an equipped item adds to the parameters of its wearer.
struct ItemParametersEntry {
    std::vector<RankedRarityUnitParameterBonus> Bonuses;

    ORVANE_FIELDS(Bonuses)
};

struct ItemParametersRegistry final : Configuration::ConfigRegistry<Core::ItemId, ItemParametersEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::ItemParametersRegistry::Entry)

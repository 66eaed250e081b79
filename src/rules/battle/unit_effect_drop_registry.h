#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"
#include "rules/battle/effect_chain_chance_config.h"

namespace Orvane::Rules {

// Chains, such as orbs, that a unit may drop once in its life, when its health falls to a share of the maximum.
struct DropParameters {
    float HealthPercent = 0; // from 0 to 1
    int MinCount = 0;
    int MaxCount = 0; // inclusive
    EffectChainChanceConfig EffectChain;

    ORVANE_FIELDS(HealthPercent, MinCount, MaxCount, EffectChain)
};

struct UnitEffectDropEntry {
    std::vector<DropParameters> EffectDrops;

    ORVANE_FIELDS(EffectDrops)
};

// Only the unit types that drop something have an entry.
struct UnitEffectDropRegistry final : Configuration::ConfigRegistry<Core::UnitTypeId, UnitEffectDropEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::UnitEffectDropRegistry::Entry)

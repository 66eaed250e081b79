#pragma once

#include "core/ids/ids.h"

namespace Orvane::Rules {

// An effect chain that a hit starts by chance.
struct EffectChainChanceConfig {
    Core::EffectChainId ChainId;
    float Chance = 0;

    ORVANE_FIELDS(ChainId, Chance)

    bool operator==(const EffectChainChanceConfig&) const = default;
};

} // namespace Orvane::Rules

/*
 * Holds the configuration of each element: its type, the effect chains and indicator of a critical
 * strike, and its powers by tier. Entries are looked up by Core::ElementalId.
 */
#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

enum class ElementalType { None, Heat, Cold, Poison };
ORVANE_ENUM(ElementalType, None, Heat, Cold, Poison)

struct ElementalCriticalStrikeConfig {
    std::vector<Core::EffectChainId> TierToEffect; // by the tier of the attacker's active weapon
    Core::HealthChangeIndicatorId HealthChangeIndicatorId;

    ORVANE_FIELDS(TierToEffect, HealthChangeIndicatorId)

    bool operator==(const ElementalCriticalStrikeConfig&) const = default;
};

struct ElementalConfig {
    // The Rules:: qualifier is needed because the member hides the type of the same name inside
    // the struct.
    Rules::ElementalType ElementalType{};
    ElementalCriticalStrikeConfig CriticalDamage;
    std::vector<float> TierToElementalPower;

    ORVANE_FIELDS(ElementalType, CriticalDamage, TierToElementalPower)

    // The powers take no part.
    bool operator==(const ElementalConfig& other) const {
        // Two configs that differ only in TierToElementalPower, say {1, 2} and {1, 3}, compare
        // equal.
        return ElementalType == other.ElementalType && CriticalDamage == other.CriticalDamage;
    }
};

struct ElementalRegistry final : Configuration::ConfigRegistry<Core::ElementalId, ElementalConfig> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::ElementalConfig)

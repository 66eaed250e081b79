/*
 * Configures maze abilities in two steps: a MazeAbilityEntry lists modifier ids, and each id leads
 * through MazeAbilityParameterRegistry to the parameter changes themselves. Several abilities can
 * share one modifier.
 */
#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"
#include "rules/battle/unit_parameter_type.h"

namespace Orvane::Rules {

// An ability is a set of modifiers, and each modifier a set of parameter changes.
struct MazeAbilityEntry {
    std::vector<Core::MazeAbilityModifierId> Modifiers;

    ORVANE_FIELDS(Modifiers)
};

struct MazeAbilityRegistry final : Configuration::ConfigRegistry<Core::MazeAbilityId, MazeAbilityEntry> {};

// Value is compared as a plain float, so a modifier holding NaN does not equal itself.
struct MazeParameterModifier {
    Rules::UnitParameterType UnitParameterType{};
    UnitParameterChangeType ParameterChangeType{};
    // For a percent change this is a fraction of the start value: 0.1 on a start of 200 adds 20.
    float Value = 0;

    ORVANE_FIELDS(UnitParameterType, ParameterChangeType, Value)

    bool operator==(const MazeParameterModifier&) const = default;
};

struct MazeAbilityParameterEntry {
    std::vector<MazeParameterModifier> Parameters;

    ORVANE_FIELDS(Parameters)
};

struct MazeAbilityParameterRegistry final
    : Configuration::ConfigRegistry<Core::MazeAbilityModifierId, MazeAbilityParameterEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::MazeAbilityParameterRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::MazeAbilityRegistry::Entry)

#pragma once

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"
#include "rules/battle/unit_parameter_type.h"

namespace Orvane::Rules {

struct UnitParameterLimit {
    bool IsLimited = false;
    float UpperBound = 0;

    ORVANE_FIELDS(IsLimited, UpperBound)

    bool operator==(const UnitParameterLimit&) const = default;
};

struct UnitParameterEntry {
    UnitParameterType Type{};
    UnitParameterLimit Limit;

    ORVANE_FIELDS(Type, Limit)
};

// The caps of the parameters. A type has at most one entry, and no cap without one.
struct UnitParameterRegistry final : Configuration::ConfigRegistry<Core::UnitParameterId, UnitParameterEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::UnitParameterRegistry::Entry)

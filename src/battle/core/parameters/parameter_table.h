#pragma once

#include <span>

#include "battle/core/parameters/unit_parameters.h"
#include "platform/ecs/component_type.h"

// The parameters as run-time values, so that one piece of code serves all thirty:
//     Write(unit, KeyOf(bonus.ParameterType)).BaseValue += bonus.Value;
namespace Orvane::Battle {

using ParameterKey = Ecs::ComponentKey<ParameterReflection>;

struct ParameterRow {
    Rules::UnitParameterType Type;
    ParameterKey Key;
};

// In ascending order of type.
std::span<const ParameterRow> ParameterTable();

// Both throw ArgumentOutOfRangeException for what is no parameter.
ParameterKey KeyOf(Rules::UnitParameterType type);
Rules::UnitParameterType GetParameterType(Ecs::ComponentType component);

} // namespace Orvane::Battle

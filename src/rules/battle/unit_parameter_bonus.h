#pragma once

#include <vector>

#include "configuration/values/progressive.h"
#include "configuration/values/rarity_value.h"
#include "rules/battle/unit_parameter_type.h"

namespace Orvane::Rules {

// What a stat, a class rank or a talent adds to one parameter.
struct UnitParameterBonus {
    UnitParameterType ParameterType{};
    UnitParameterChangeType ParameterChangeType{};
    float Value = 0;

    ORVANE_FIELDS(ParameterType, ParameterChangeType, Value)

    bool operator==(const UnitParameterBonus&) const = default;
};

// The bonus of an item, which grows with its rank and rarity.
struct RankedRarityUnitParameterBonus {
    UnitParameterType ParameterType{};
    UnitParameterChangeType ParameterChangeType{};
    Configuration::RarityValue<Configuration::MultiProgressiveFloat> ParameterValue;

    ORVANE_FIELDS(ParameterType, ParameterChangeType, ParameterValue)

    UnitParameterBonus GetByRankAndRarity(std::uint16_t rank, std::uint16_t rarity) const;
    std::vector<UnitParameterBonus> GetSource(int count, std::uint16_t rarity) const;
};

} // namespace Orvane::Rules

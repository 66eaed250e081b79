#pragma once

#include "rules/battle/maze_ability_registry.h"
#include "rules/battle/unit_parameter_bonus.h"
#include "rules/items/item_modifier_registries.h"
#include "state/items/modifiers.h"

// What one bonus adds to a parameter that starts at `startValue`.

namespace Orvane::Rules::CalculateUnitParameterValueUtils {

// Throws ArgumentOutOfRangeException for an unknown change type.
float GetParameterValue(float value, UnitParameterChangeType changeType, float startValue);

float GetParameterValue(const UnitParameterBonus& bonus, float startValue);
float GetParameterValue(const RankedRarityUnitParameterBonus& bonus, std::uint16_t rank, std::uint16_t rarity,
                        float startValue);
float GetParameterValue(const State::Modifier& modifier, const ItemModifierParameterEntry& entry, float startValue);
float GetParameterValue(const State::Modifier& modifier, const ItemModifierParameterMultipleEntry& entry,
                        float startValue);
float GetParameterValue(const MazeParameterModifier& modifier, float startValue);

} // namespace Orvane::Rules::CalculateUnitParameterValueUtils

/*
 * Turns bonuses from several sources into the amount they add to a parameter. The overloads for
 * the sources only work out a value and a change type; the first function alone interprets the
 * change type, so a new kind of change is handled there.
 */
#include "rules/battle/calculate_unit_parameter_value_utils.h"

#include "platform/base/exception.h"

namespace Orvane::Rules::CalculateUnitParameterValueUtils {

float GetParameterValue(float value, UnitParameterChangeType changeType, float startValue) {
    switch (changeType) {
    case UnitParameterChangeType::FLAT:
        return value;
    case UnitParameterChangeType::PERCENT:
        // The result is the increase and not the new total: 0.2 on a start value of 150 gives 30.
        return value * startValue;
    }
    // Reached only when changeType holds a number that matches neither case, as an enum can after
    // a cast.
    throw ArgumentOutOfRangeException("parameterChangeType: {0}", static_cast<int>(changeType));
}

float GetParameterValue(const UnitParameterBonus& bonus, float startValue) {
    return GetParameterValue(bonus.Value, bonus.ParameterChangeType, startValue);
}

float GetParameterValue(const RankedRarityUnitParameterBonus& bonus, std::uint16_t rank, std::uint16_t rarity,
                        float startValue) {
    // Rank and rarity only select the bonus; the start value does not depend on them.
    return GetParameterValue(bonus.GetByRankAndRarity(rank, rarity), startValue);
}

float GetParameterValue(const State::Modifier& modifier, const ItemModifierParameterEntry& entry, float startValue) {
    // The modifier stores a share of the entry's maximum. With NormalizedValue 0.5 and MaxValue
    // 0.4 the value is 0.2, which as PERCENT of 100 adds 20.
    return GetParameterValue(modifier.NormalizedValue * entry.MaxValue, entry.ParameterChangeType, startValue);
}

float GetParameterValue(const State::Modifier& modifier, const ItemModifierParameterMultipleEntry& entry,
                        float startValue) {
    return GetParameterValue(modifier.NormalizedValue * entry.MaxValue, entry.ParameterChangeType, startValue);
}

float GetParameterValue(const MazeParameterModifier& modifier, float startValue) {
    return GetParameterValue(modifier.Value, modifier.ParameterChangeType, startValue);
}

} // namespace Orvane::Rules::CalculateUnitParameterValueUtils

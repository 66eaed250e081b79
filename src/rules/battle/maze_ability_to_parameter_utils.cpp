/*
 * Sums what a player's maze abilities add to one unit parameter. The set gives ability ids, each
 * configured ability gives modifier ids, and the changes of those modifiers that match the
 * parameter are added up. The result is the addition alone, without the start value.
 */
#include "rules/battle/maze_ability_to_parameter_utils.h"

#include "rules/battle/calculate_unit_parameter_value_utils.h"

namespace Orvane::Rules::MazeAbilityToParameterUtils {

float GetModifiersParameterValue(std::span<const Core::MazeAbilityModifierId> modifiers,
                                 const MazeAbilityParameterRegistry& registry, UnitParameterType type,
                                 const BattleParameters& base) {
    // Each change is measured from this same start value, so percentages add and do not compound:
    // 0.1 and 0.2 on a start of 100 give 10 + 20 = 30.
    const float start = ParametersUtilsJobs::GetParameterStartValue(base, type);
    float sum = 0;
    for (const Core::MazeAbilityModifierId id : modifiers) {
        for (const MazeParameterModifier& modifier : registry.Get(id).Parameters) {
            if (modifier.UnitParameterType == type) {
                sum += CalculateUnitParameterValueUtils::GetParameterValue(modifier, start);
            }
        }
    }
    return sum;
}

float CalculateAddedByAbilitiesValueJobs(UnitParameterType type, const BattleParameters& base,
                                         const MazeAbilitySet& set, const MazeAbilityRegistry& abilities,
                                         const MazeAbilityParameterRegistry& modifiers) {
    // The loop reads only the first count places, which relies on the set having no gaps: in {7,
    // 0, 9, 0, 0} the count is 2 and the 9 would not be reached.
    const int count = CountAbilities(set);
    float sum = 0;
    for (int slot = 0; slot < count; ++slot) {
        if (const MazeAbilityEntry* ability = abilities.TryGet(set[slot])) {
            sum += GetModifiersParameterValue(ability->Modifiers, modifiers, type, base);
        }
    }
    return sum;
}

} // namespace Orvane::Rules::MazeAbilityToParameterUtils

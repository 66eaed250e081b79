/*
 * Inverts a weapon's average attack time into a rate and totals a unit's parameters, keeping no
 * state between calls.
 */
#include "battle/render/hud/unit_ui/unit_ui_utils.h"

namespace Orvane::Battle::UnitUIUtils {

float GetAttackPerSecond(const Rules::WeaponEntry& weapon, float multiplier) {
    // The multiplier speeds attacks up, so its inverse shortens the time: at 2, an average of 0.5
    // becomes 0.25, or 4 attacks per second.
    return 1 / ((1 / multiplier) * Rules::WeaponUtils::GetAverageAttackTime(weapon));
}

float GetAttackPerSecond(const Rules::WeaponEntry& weapon) {
    return 1 / Rules::WeaponUtils::GetAverageAttackTime(weapon);
}

float CalculateGearScore(const UnitBattleParametersState& parameters) {
    double sum = 0;
    for (const float value : parameters.EnumerateValues()) {
        sum += value;
    }
    // Rounded to float once, after the last addition; with no values it is 0.
    return static_cast<float>(sum);
}

} // namespace Orvane::Battle::UnitUIUtils

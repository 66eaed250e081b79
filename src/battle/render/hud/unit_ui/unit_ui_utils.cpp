#include "battle/render/hud/unit_ui/unit_ui_utils.h"

namespace Orvane::Battle::UnitUIUtils {

float GetAttackPerSecond(const Rules::WeaponEntry& weapon, float multiplier) {
    return 1 / ((1 / multiplier) * Rules::WeaponUtils::GetAverageAttackTime(weapon));
}

float GetAttackPerSecond(const Rules::WeaponEntry& weapon) {
    return 1 / Rules::WeaponUtils::GetAverageAttackTime(weapon);
}

} // namespace Orvane::Battle::UnitUIUtils

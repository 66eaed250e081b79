/*
 * Computes the effect of armour from the tuning in DamageParameters. One path scales a unit's
 * armour multiplier at low health and then caps it; the other turns defence and an enemy tier into
 * a blocked fraction.
 */
#include "rules/battle/battle_config_registry.h"

#include <cmath>

#include "platform/base/math/scalar.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Rules::inline BattleConfigRegistryExtensions {

float GetArmorLowHealthMultiplier(const DamageParameters& damage, float currentHealth, float maxHealth) {
    // The threshold is a fraction of maximum health and counts as low itself: at 0.25, a unit with
    // 25 of 100 health is low.
    const bool isLow = currentHealth / maxHealth <= damage.LowHealthArmorMultiplierHealthThreshold;
    return isLow ? damage.LowHealthArmorMultiplier : 1;
}

float GetArmorMultiplierByHealth(const DamageParameters& damage, float currentHealth, float maxHealth,
                                 float armorMultiplier, float upperBound) {
    const float multiplier = armorMultiplier * GetArmorLowHealthMultiplier(damage, currentHealth, maxHealth);
    // The cap comes last and so bounds the product: 1.5 times a low health factor of 2 is 3, which
    // a cap of 2 cuts to 2.
    return upperBound > 0 ? Min(multiplier, upperBound) : multiplier;
}

float GetArmorDefencePerc(const DamageParameters& damage, float defence, std::uint8_t tierEnemy) {
    const auto tierWeight =
        static_cast<float>(std::pow(static_cast<double>(tierEnemy), static_cast<double>(damage.TierPower)));
    // Defence stands above and below the line, so each further point adds less. With
    // DivisionConstant 50, TierMultiplier 10, TierPower 1, FinalConstant 0 and tier 5, defence 100
    // gives 100 / (50 + 50 + 100) = 0.5. MaxDamagePercent is not applied here.
    return damage.FinalConstant + defence / (damage.DivisionConstant + (damage.TierMultiplier * tierWeight + defence));
}

} // namespace Orvane::Rules::inline BattleConfigRegistryExtensions

ORVANE_DESCRIBE_HERE(Orvane::Rules::BattleConfigEntry)

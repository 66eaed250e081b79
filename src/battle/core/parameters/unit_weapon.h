/*
 * Converts a configured weapon into battle form, with distances squared so that range checks can
 * compare squared lengths without taking a root.
 */
#pragma once

#include "battle/core/parameters/weapon_parameters.h"
#include "platform/base/math/scalar.h"
#include "rules/battle/weapon_registry.h"

namespace Orvane::Battle {

// The configured weapon of a computer-controlled unit, in the form that the battle uses.
inline WeaponParameters UnitWeaponOf(const Rules::WeaponParameters& weapon, Core::DamageTypeId damageType = {}) {
    // The splash delta is added before squaring: a distance of 3 and a delta of 1 give 9 and 16.
    // Fields not listed keep their defaults.
    return {
        .Damage = weapon.BaseDamage,
        .DamageType = damageType,
        .EffectDamageMultiplier = 1,
        .DistanceSq = Square(weapon.Distance),
        .TickCount = weapon.TickCount,
        .WeaponType = weapon.WeaponType,
        .SplashAngle = weapon.SplashAngle,
        .SplashDamageMultiplier = weapon.SplahDamageMultiplier,
        .SplashDistanceSq = Square(weapon.Distance + weapon.SplashDelta),
        .AttackExplosionEffectChainId = weapon.AttackExplosionEffectChainId,
    };
}

} // namespace Orvane::Battle

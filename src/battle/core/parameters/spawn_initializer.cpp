/*
 * Gives a new unit the parameters that are copied straight from its configuration. Each number
 * becomes both the current and the base value: an attack speed of 1.5 starts with Value 1.5 and
 * BaseValue 1.5. Maximum health and armor are among those not set here, so a derived system has to
 * supply them itself where a unit needs them.
 */
#include "battle/core/parameters/spawn_initializer.h"

namespace Orvane::Battle {

void SpawnInitializer::StartCommonParameters(Entity unit, const Rules::BattleParameters& base) {
    // Each line sets a different component, so their order does not matter.
    StartAt<AttackSpeedParameter>(unit, base.AttackSpeed);
    StartAt<ClassWeaponDamageParameter>(unit, base.ClassWeaponDamage);
    StartAt<MoveSpeedParameter>(unit, base.MoveSpeed);
    StartAt<RotationSpeedParameter>(unit, base.RotationSpeed);
    StartAt<DebuffResistParameter>(unit, base.DebuffResist);
    StartAt<EvasionParameter>(unit, base.Evasion);
    StartAt<ArmorMultiplierParameter>(unit, base.ArmorMultiplier);
    StartAt<AttackDamageMultiplierParameter>(unit, base.AttackDamageMultiplier);
    // The fields for melee, range and energy damage have Weapon in their names where the
    // components do not.
    StartAt<MeleeDamageMultiplierParameter>(unit, base.WeaponMeleeDamageMultiplier);
    StartAt<RangeDamageMultiplierParameter>(unit, base.WeaponRangeDamageMultiplier);
    StartAt<EnergyDamageMultiplierParameter>(unit, base.WeaponEnergyDamageMultiplier);
    StartAt<DamageResistParameter>(unit, base.DamageResist);
    StartAt<FrontResistParameter>(unit, base.FrontResist);
    StartAt<IncomingHealMultiplierParameter>(unit, base.IncomingHealMultiplier);
    StartAt<OutgoingHealMultiplierParameter>(unit, base.OutgoingHealMultiplier);
    StartAt<CriticalChanceParameter>(unit, base.CriticalChance);
    StartAt<CriticalChanceReductionParameter>(unit, base.CriticalChanceReduction);
    StartAt<CriticalDamageAdditionalMultiplierParameter>(unit, base.CriticalDamageAdditionalMultiplier);
    StartAt<AstralDebuffResistParameter>(unit, base.AstralDebuffResist);
    StartAt<BuffTimeMultiplierParameter>(unit, base.BuffTimeMultiplier);
    StartAt<VisibilityMultiplierParameter>(unit, base.VisibilityMultiplier);
    StartAt<HearingMultiplierParameter>(unit, base.HearingMultiplier);
    StartAt<CooldownMultiplierParameter>(unit, base.CooldownMultiplier);
    StartAt<SkillPowerMultiplierParameter>(unit, base.SkillPowerMultiplier);
}

} // namespace Orvane::Battle

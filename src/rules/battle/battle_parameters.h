#pragma once

#include "rules/battle/unit_parameter_type.h"

namespace Orvane::Rules {

// The base values of a class or of a computer-controlled unit.
struct BattleParameters {
    // The bases that cannot be configured.
    static constexpr float Armor = 0;
    static constexpr float DamageFromMissingHealthMultiplier = 0;
    static constexpr float BuffTimeMultiplier = 1;
    static constexpr float VisibilityMultiplier = 1;
    static constexpr float HearingMultiplier = 1;
    static constexpr float CooldownMultiplier = 1;
    static constexpr float SkillPowerMultiplier = 1;

    float Health = 0;
    float AttackSpeed = 0;
    float Backstab = 0;
    float ClassWeaponDamage = 0;
    float MoveSpeed = 0;
    float RotationSpeed = 0;
    float DebuffResist = 0;
    float Evasion = 0;
    float ArmorMultiplier = 0;
    float EnergyShieldPower = 0;
    float AttackDamageMultiplier = 0;
    float WeaponMeleeDamageMultiplier = 0;
    float WeaponRangeDamageMultiplier = 0;
    float WeaponEnergyDamageMultiplier = 0;
    float DamageResist = 0;
    float FrontResist = 0;
    float IncomingHealMultiplier = 0;
    float OutgoingHealMultiplier = 0;
    float CriticalChance = 0;
    float CriticalChanceReduction = 0;
    float CriticalDamageAdditionalMultiplier = 0;
    float AttackExplosionChance = 0;
    float AstralDebuffResist = 0;
    float Radius = 0; // of the body

    ORVANE_FIELDS(Health, AttackSpeed, Backstab, ClassWeaponDamage, MoveSpeed, RotationSpeed, DebuffResist, Evasion,
                  ArmorMultiplier, EnergyShieldPower, AttackDamageMultiplier, WeaponMeleeDamageMultiplier,
                  WeaponRangeDamageMultiplier, WeaponEnergyDamageMultiplier, DamageResist, FrontResist,
                  IncomingHealMultiplier, OutgoingHealMultiplier, CriticalChance, CriticalChanceReduction,
                  CriticalDamageAdditionalMultiplier, AttackExplosionChance, AstralDebuffResist, Radius)

    bool operator==(const BattleParameters&) const = default;
};

namespace ParametersUtilsJobs {

// Where a player's parameter starts, and so what its PERCENT bonuses are fractions of. Energy damage, the armour
// multiplier and the explosion chance start at 0 whatever the record says: only computer-controlled units take those.
float GetParameterStartValue(const BattleParameters& parameters, UnitParameterType type);

} // namespace ParametersUtilsJobs

} // namespace Orvane::Rules

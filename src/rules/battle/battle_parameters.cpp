/*
 * Maps a parameter type to the value it starts from. Some types read a field of the given record,
 * some return a constant that is the same for every record, and the rest start at 0.
 */
#include "rules/battle/battle_parameters.h"

namespace Orvane::Rules {

float ParametersUtilsJobs::GetParameterStartValue(const BattleParameters& parameters, UnitParameterType type) {
    using enum UnitParameterType;
    switch (type) {
    case MAX_HEALTH:
        return parameters.Health;
    case ATTACK_SPEED:
        return parameters.AttackSpeed;
    case CLASS_WEAPON_DAMAGE:
        return parameters.ClassWeaponDamage;
    case MOVE_SPEED:
        return parameters.MoveSpeed;
    case ROTATION_SPEED:
        return parameters.RotationSpeed;
    case ATTACK_DAMAGE_MULTIPLIER:
        return parameters.AttackDamageMultiplier;
    // The field names for melee and range carry a Weapon prefix that the enumerators lack, unlike
    // ATTACK_DAMAGE_MULTIPLIER, which has a field of its own.
    case MELEE_DAMAGE_MULTIPLIER:
        return parameters.WeaponMeleeDamageMultiplier;
    case RANGE_DAMAGE_MULTIPLIER:
        return parameters.WeaponRangeDamageMultiplier;
    case DAMAGE_RESIST:
        return parameters.DamageResist;
    case FRONT_RESIST:
        return parameters.FrontResist;
    case INCOMING_HEAL_MULTIPLIER:
        return parameters.IncomingHealMultiplier;
    case OUTGOING_HEAL_MULTIPLIER:
        return parameters.OutgoingHealMultiplier;
    case CRITICAL_CHANCE:
        return parameters.CriticalChance;
    case CRITICAL_CHANCE_REDUCTION:
        return parameters.CriticalChanceReduction;
    case CRITICAL_DAMAGE_ADDITIONAL_MULTIPLIER:
        return parameters.CriticalDamageAdditionalMultiplier;
    case DEBUFF_RESIST:
        return parameters.DebuffResist;
    case EVASION:
        return parameters.Evasion;
    case ENERGY_SHIELD_POWER:
        return parameters.EnergyShieldPower;
    case ASTRAL_DEBUFF_RESIST:
        return parameters.AstralDebuffResist;
    // From here to SKILL_POWER_MULTIPLIER the results are constants of 1, and the record plays no
    // part. A PERCENT bonus of 0.2 on one of these therefore adds 0.2, just as a FLAT one does.
    case VISIBILITY_MULTIPLIER:
        return BattleParameters::VisibilityMultiplier;
    case HEARING_MULTIPLIER:
        return BattleParameters::HearingMultiplier;
    case COOLDOWN_MULTIPLIER:
        return BattleParameters::CooldownMultiplier;
    case BUFF_TIME_MULTIPLIER:
        return BattleParameters::BuffTimeMultiplier;
    case SKILL_POWER_MULTIPLIER:
        return BattleParameters::SkillPowerMultiplier;
    // A PERCENT bonus on a type that ends up here adds nothing, since 0.2 * 0 is 0; only FLAT
    // bonuses can raise it. A newly added enumerator also lands here without an error until it
    // gets a case.
    default:
        return 0;
    }
}

} // namespace Orvane::Rules

#pragma once

#include "platform/ecs/component.h"
#include "rules/battle/unit_parameter_type.h"

// The thirty numbers of a unit that equipment, class and effects change. The rest of the battle reads their `Value`.
namespace Orvane::Battle {

// What every parameter holds, and how code that serves them all sees one; see parameter_table.h.
struct ParameterReflection {
    float Value = 0;           // FullValue, capped
    float BaseValue = 0;       // from configuration, class and equipment
    float FullValue = 0;       // BaseValue and all modificators
    float UpperBoundValue = 0; // NaN for no cap

    void Cap() {
        Value = UpperBoundValue != UpperBoundValue || FullValue < UpperBoundValue ? FullValue : UpperBoundValue;
    }
};

template <Rules::UnitParameterType Type>
struct IModifiableParameter : ParameterReflection {
    static constexpr Rules::UnitParameterType ParameterType = Type;
};

struct MaxHealthParameter : IModifiableParameter<Rules::UnitParameterType::MAX_HEALTH> {};
struct ClassWeaponDamageParameter : IModifiableParameter<Rules::UnitParameterType::CLASS_WEAPON_DAMAGE> {};
struct MoveSpeedParameter : IModifiableParameter<Rules::UnitParameterType::MOVE_SPEED> {};
struct ArmorParameter : IModifiableParameter<Rules::UnitParameterType::ARMOR> {};
struct AttackDamageMultiplierParameter : IModifiableParameter<Rules::UnitParameterType::ATTACK_DAMAGE_MULTIPLIER> {};
struct DamageResistParameter : IModifiableParameter<Rules::UnitParameterType::DAMAGE_RESIST> {};
struct IncomingHealMultiplierParameter : IModifiableParameter<Rules::UnitParameterType::INCOMING_HEAL_MULTIPLIER> {};
struct FrontResistParameter : IModifiableParameter<Rules::UnitParameterType::FRONT_RESIST> {};
struct MeleeDamageMultiplierParameter : IModifiableParameter<Rules::UnitParameterType::MELEE_DAMAGE_MULTIPLIER> {};
struct RangeDamageMultiplierParameter : IModifiableParameter<Rules::UnitParameterType::RANGE_DAMAGE_MULTIPLIER> {};
struct VisibilityMultiplierParameter : IModifiableParameter<Rules::UnitParameterType::VISIBILITY_MULTIPLIER> {};
struct HearingMultiplierParameter : IModifiableParameter<Rules::UnitParameterType::HEARING_MULTIPLIER> {};
struct OutgoingHealMultiplierParameter : IModifiableParameter<Rules::UnitParameterType::OUTGOING_HEAL_MULTIPLIER> {};
struct CriticalChanceParameter : IModifiableParameter<Rules::UnitParameterType::CRITICAL_CHANCE> {};
struct CriticalChanceReductionParameter : IModifiableParameter<Rules::UnitParameterType::CRITICAL_CHANCE_REDUCTION> {};
struct CriticalDamageAdditionalMultiplierParameter
    : IModifiableParameter<Rules::UnitParameterType::CRITICAL_DAMAGE_ADDITIONAL_MULTIPLIER> {};
struct CooldownMultiplierParameter : IModifiableParameter<Rules::UnitParameterType::COOLDOWN_MULTIPLIER> {};
struct BuffTimeMultiplierParameter : IModifiableParameter<Rules::UnitParameterType::BUFF_TIME_MULTIPLIER> {};
struct DebuffResistParameter : IModifiableParameter<Rules::UnitParameterType::DEBUFF_RESIST> {};
struct SkillPowerMultiplierParameter : IModifiableParameter<Rules::UnitParameterType::SKILL_POWER_MULTIPLIER> {};
struct RotationSpeedParameter : IModifiableParameter<Rules::UnitParameterType::ROTATION_SPEED> {};
struct DamageFromMissingHealthMultiplierParameter
    : IModifiableParameter<Rules::UnitParameterType::DAMAGE_FROM_MISSING_HEALTH_MULTIPLIER> {};
struct FixedLifegainParameter : IModifiableParameter<Rules::UnitParameterType::FIXED_LIFEGAIN> {};
struct EnergyDamageMultiplierParameter : IModifiableParameter<Rules::UnitParameterType::ENERGY_DAMAGE_MULTIPLIER> {};
struct EvasionParameter : IModifiableParameter<Rules::UnitParameterType::EVASION> {};
struct ArmorMultiplierParameter : IModifiableParameter<Rules::UnitParameterType::ARMOR_MULTIPLIER> {};
struct EnergyShieldPowerParameter : IModifiableParameter<Rules::UnitParameterType::ENERGY_SHIELD_POWER> {};
struct AstralDebuffResistParameter : IModifiableParameter<Rules::UnitParameterType::ASTRAL_DEBUFF_RESIST> {};
struct AttackExplosionChanceParameter : IModifiableParameter<Rules::UnitParameterType::ATTACK_EXPLOSION_CHANCE> {};

// Screens keep it in their states. The cap is not compared, and a NaN equals a NaN.
struct AttackSpeedParameter : IModifiableParameter<Rules::UnitParameterType::ATTACK_SPEED> {
    bool operator==(const AttackSpeedParameter& other) const;
};

// Asks for the base values of a player to be rebuilt at the start of the next frame.
struct UpdateUnitBaseParametersRequestTag {};

} // namespace Orvane::Battle

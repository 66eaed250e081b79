#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"
#include "rules/battle/battle_parameters.h"
#include "rules/battle/unit_parameter_multiplier.h"

namespace Orvane::Rules {

struct DamageParameters {
    // The constants of the armour formula.
    float TierMultiplier = 0;
    float TierPower = 0;
    float DivisionConstant = 0;
    float FinalConstant = 0;

    float MaxDamagePercent = 0;         // the most of a hit that armour blocks
    float FrontAngel = 0;               // the sector in which front resist applies
    float CriticalDamageMultiplier = 0; // also of critical heals
    float DamageResistPercentFromEvasion = 0;
    float PvpDamageReduction = 0;
    float LowHealthArmorMultiplierHealthThreshold = 0;
    float LowHealthArmorMultiplier = 0;

    ORVANE_FIELDS(TierMultiplier, TierPower, DivisionConstant, FinalConstant, MaxDamagePercent, FrontAngel,
                  CriticalDamageMultiplier, DamageResistPercentFromEvasion, PvpDamageReduction,
                  LowHealthArmorMultiplierHealthThreshold, LowHealthArmorMultiplier)

    bool operator==(const DamageParameters&) const = default;
};

// How much of the fixed life gain a splash hit and a ranged hit give.
struct UnitParametersAdditionalValue {
    float FixedLifegainOnHitSplashMultiplier = 0;
    float FixedLifegainOnHitRangeMultiplier = 0;

    ORVANE_FIELDS(FixedLifegainOnHitSplashMultiplier, FixedLifegainOnHitRangeMultiplier)

    bool operator==(const UnitParametersAdditionalValue&) const = default;
};

struct KnockdownParameters {
    float KnockdownTime = 0;
    float ResurrectHealthPercent = 0;
    float KnockdownSpeedMultiplier = 0;

    ORVANE_FIELDS(KnockdownTime, ResurrectHealthPercent, KnockdownSpeedMultiplier)

    bool operator==(const KnockdownParameters&) const = default;
};

// Counted from a unit's death.
struct UnitRespawnParameters {
    float UnitLootDestroyTime = 0;
    float UnitDisableVisualTime = 0;

    ORVANE_FIELDS(UnitLootDestroyTime, UnitDisableVisualTime)

    bool operator==(const UnitRespawnParameters&) const = default;
};

struct EnergyShield {
    float HealthChargePercent = 0;
    float PassthroughPercent = 0; // of damage that goes on to health
    bool EnableDecreaseShield = false;
    float DecreasePercent = 0;
    float DecreasePeriod = 0;

    ORVANE_FIELDS(HealthChargePercent, PassthroughPercent, EnableDecreaseShield, DecreasePercent, DecreasePeriod)

    bool operator==(const EnergyShield&) const = default;
};

struct AttackExplosionConfig {
    float SkillAttackExplosionChanceMultiplier = 0;

    ORVANE_FIELDS(SkillAttackExplosionChanceMultiplier)

    bool operator==(const AttackExplosionConfig&) const = default;
};

// The global tuning of combat. Times are in seconds; percents and thresholds are fractions.
struct BattleConfigEntry {
    Rules::DamageParameters DamageParameters;
    UnitParametersAdditionalValue unitParametersAdditionalValue;
    Rules::KnockdownParameters KnockdownParameters;
    std::vector<UnitParameterMultiplier> ExperienceUnitMultiplier; // by the party members in the location
    float GlobalConsumableCooldown = 0;
    std::vector<Core::ClassId> StartClasses;
    float LowHPThreashold = 0;
    float DisplayIndicatorHPThreshold = 0;
    Core::FractionId UnlockPVPFractionId;
    int UnlockPVPLevel = 0;
    UnitRespawnParameters RespawnParameters;
    BattleParameters BaselineBattleParameters; // shown beside those of a class
    float InCombatDuration = 0;
    float AttackSeriesTransitionTime = 0;
    float LocationCompleteDelay = 0;
    Core::EffectChainId LocationTargetChainId;
    EnergyShield EnergyShieldConfigs;
    float VisibilityOffset = 0;
    Rules::AttackExplosionConfig AttackExplosionConfig;

    ORVANE_FIELDS(DamageParameters, unitParametersAdditionalValue, KnockdownParameters, ExperienceUnitMultiplier,
                  GlobalConsumableCooldown, StartClasses, LowHPThreashold, DisplayIndicatorHPThreshold,
                  UnlockPVPFractionId, UnlockPVPLevel, RespawnParameters, BaselineBattleParameters, InCombatDuration,
                  AttackSeriesTransitionTime, LocationCompleteDelay, LocationTargetChainId, EnergyShieldConfigs,
                  VisibilityOffset, AttackExplosionConfig)

    bool operator==(const BattleConfigEntry&) const = default;
};

struct BattleConfigRegistry final : Configuration::ConfigRegistry<Core::ConfigId, BattleConfigEntry> {};

inline namespace BattleConfigRegistryExtensions {

float GetArmorLowHealthMultiplier(const DamageParameters& damage, float currentHealth, float maxHealth);

// Takes the value and the cap of the unit's armour multiplier. A cap of 0 or less, or NaN, is none.
float GetArmorMultiplierByHealth(const DamageParameters& damage, float currentHealth, float maxHealth,
                                 float armorMultiplier, float upperBound);

// The fraction of a hit that this much armour blocks, against a weapon of the given tier.
float GetArmorDefencePerc(const DamageParameters& damage, float defence, std::uint8_t tierEnemy);

} // namespace BattleConfigRegistryExtensions

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::BattleConfigEntry)

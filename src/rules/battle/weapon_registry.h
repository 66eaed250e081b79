#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "configuration/values/progressive.h"
#include "configuration/values/rarity_value.h"
#include "platform/base/types/described_once.h"
#include "rules/battle/attack_series.h"
#include "rules/battle/effect_chain_chance_config.h"
#include "rules/battle/weapon_type.h"

namespace Orvane::Rules {

// The numbers of a weapon at one rank and rarity. A computer-controlled unit is configured with these directly.
struct WeaponParameters {
    float BaseDamage = 0;
    float Distance = 0;
    std::int8_t TickCount = 0;
    Rules::WeaponType WeaponType{};
    std::uint8_t Tier = 0;
    float SplashAngle = 0;
    float SplahDamageMultiplier = 0;
    float SplashDelta = 0;
    Core::SkillId SkillId;
    std::vector<EffectChainChanceConfig> Effects;
    Core::EffectChainId AttackExplosionEffectChainId;

    ORVANE_FIELDS(BaseDamage, Distance, TickCount, WeaponType, Tier, SplashAngle, SplahDamageMultiplier, SplashDelta,
                  SkillId, Effects, AttackExplosionEffectChainId)

    bool operator==(const WeaponParameters&) const = default;
};

struct WeaponEntry {
    WeaponType Type{};
    Core::DamageTypeId DamageType; // unless a modifier of the item says otherwise
    Rules::AttackSeriesParameters AttackSeriesParameters;
    std::uint8_t Tier = 0;
    float Distance = 0;
    std::int8_t TickCount = 0;
    float SplashAngle = 0; // in degrees; no splash at 0 or less
    float SplahDamageMultiplier = 0;
    float SplashDelta = 0; // how far the splash reaches beyond Distance
    std::vector<EffectChainChanceConfig> Effects;
    Configuration::RarityValue<Configuration::MultiProgressiveFloat> Damage;
    Core::SkillId SkillId;
    bool TrackTarget = false;
    bool EnableCombatIdleByTarget = false;
    Core::EffectChainId AttackExplosionEffectChainId;

    ORVANE_FIELDS(Type, DamageType, AttackSeriesParameters, Tier, Distance, TickCount, SplashAngle,
                  SplahDamageMultiplier, SplashDelta, Effects, Damage, SkillId, TrackTarget, EnableCombatIdleByTarget,
                  AttackExplosionEffectChainId)

    // These leave the explosion chain 0: it is read from the entry.
    WeaponParameters GetByRankAndRarity(std::uint16_t rank, std::uint16_t rarity) const;
    std::vector<WeaponParameters> GetSource(int count, std::uint16_t rarity) const;

    int GetNextMilestoneByRank(int rank, std::uint16_t rarity) const;
};

// Must hold an entry for WeaponIdUtils::EmptyHandsWeaponId.
struct WeaponRegistry final : Configuration::ConfigRegistry<Core::WeaponId, WeaponEntry> {};

// Averages over the sequence of a series. Its Effect entries count but add nothing, and an empty one gives 0.
namespace WeaponUtils {

float GetAverageAttackTime(const WeaponEntry& weapon);
float CalculateDamagePerSecond(float damage, const AttackSeriesParameters& series);
float CalculateDamagePerSecond(const WeaponEntry& weapon, std::uint16_t rank, std::uint16_t rarity);

} // namespace WeaponUtils

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::WeaponEntry)

#pragma once

#include "core/ids/ids.h"
#include "platform/ecs/component.h"
#include "rules/battle/action_time_parameters.h"
#include "rules/battle/weapon_type.h"

namespace Orvane::Battle {

// One for each weapon slot of a player; any other unit has a single one.
struct WeaponParameters {
    static constexpr auto Traits = Ecs::BufferOf(2);
    float Damage = 0;
    Core::DamageTypeId DamageType;
    Core::DamageTypeId WeaponSkillDamageType;
    float EffectDamageMultiplier = 0;
    float DistanceSq = 0;
    std::int8_t TickCount = 0;
    Rules::WeaponType WeaponType{};
    float SplashAngle = 0;
    float SplashDamageMultiplier = 0;
    float SplashDistanceSq = 0;
    Core::ElementalId ElementalId;
    bool TrackTarget = false;
    bool EnableInCombatByTarget = false;
    Core::EffectChainId AttackExplosionEffectChainId;
};

// The timing of the attack that the unit's series has come to.
struct WeaponAttackTimeParameters : Rules::ActionTimeParameters {};

} // namespace Orvane::Battle

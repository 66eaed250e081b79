#pragma once

#include "battle/core/life/health_change.h"
#include "core/ids/ids.h"
#include "platform/ecs/component.h"
#include "rules/battle/weapon_type.h"

// The components of a hit: an entity that lives through one update of the damage group.
namespace Orvane::Battle {

struct DamageRequest {
    float DamageRaw = 0;
    // Added after the attacker's multipliers and the target's resists, so that neither touches it.
    float DamagePure = 0;
    Ecs::Entity Target;
    Ecs::Entity Source;
    // The result is split into this many health changes, spread over Duration seconds.
    int TickCount = 0;
    float Duration = 0;
    bool InterruptAction = false;
    Core::HealthChangeIndicatorId CustomIndicatorId;
    // Set on an elemental critical hit only.
    Core::ElementalId ElementalId;
    bool IgnoreDamageResist = false;
    bool IgnoreEnergyShield = false;
    Rules::WeaponType WeaponType{};

    bool operator==(const DamageRequest&) const = default;
};

// The damage as the steps have made it so far.
struct DamageResultData {
    float Value = 0;
    Battle::HealthChangeType HealthChangeType{};
    float AdditionalCriticalDamage = 0;
    float BlockedByArmourDamage = 0;

    bool operator==(const DamageResultData&) const = default;
};

struct DamageInfo {
    // 0 for a weapon hit.
    Core::SkillId SkillId;
};

// Enabled on a hit that was blocked; the later steps pass it over.
struct DamageRequestAbortedTag {
    static constexpr auto Traits = Ecs::Enableable;
};

// Another member computed this hit, and it is applied as it came.
struct ReceivedDamageRequestTag {};

// Also marks critical heals, and effect chains that a critical hit started.
struct CritTag {};
struct ElementalCritTag {};
struct SkillDamageTag {};
struct SplashDamageTag {};

// The hit may set off the weapon's explosion.
struct AttackExplosionTag {};
// The source gains its fixed life on this hit.
struct LifegainSourceTag {};

struct IgnoreEvasionTag {};
struct IgnoreAutoBalanceTag {};

} // namespace Orvane::Battle

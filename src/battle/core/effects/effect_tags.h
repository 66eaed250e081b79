/*
 * Gives effect types component types of their own, so that a system can pick out its effects by
 * the component they carry. Two base templates split the tags by what happens on destruction: a
 * tag built directly on IEffectTag goes with the entity, while one built on ILastingEffectTag
 * stays behind until it is removed. An apply system and its dispel system name the same tag
 * through TagOf, so the choice of base decides whether the dispel system can still find an effect
 * that has ended.
 */
#pragma once

#include "platform/ecs/component.h"
#include "rules/battle/effect_type.h"

// An effect carries the one tag of its type, which selects the systems that apply and undo it.
namespace Orvane::Battle {

// Systems look for the derived struct, not for this base, so two tags stay distinct components
// even though they inherit the same members.
template <Rules::EffectType Type>
struct IEffectTag {
    // Leads from the component type back to the enumerator. The systems that end a protection when
    // its unit acts are given this value, because they compare it with the EffectType in a unit's
    // effect buffer and do not look at the tag.
    static constexpr Rules::EffectType Id = Type;
};

// Stays on the husk of its effect, which does not go until a dispel system has taken the tag off.
template <Rules::EffectType Type>
struct ILastingEffectTag : IEffectTag<Type> {
    // Derived tags get this by ordinary member lookup. One that declared its own Traits would hide
    // it, and would then vanish with the effect before a dispel system could see it.
    static constexpr auto Traits = Ecs::Cleanup;
};

// These leave nothing to undo.
struct EmptyEffectTag : IEffectTag<Rules::EffectType::EmptyEffectTag> {};
struct ActivityPointsEffectTag : IEffectTag<Rules::EffectType::ActivityPointsEffectTag> {};
struct CleansEffectTag : IEffectTag<Rules::EffectType::CleansEffectTag> {};
// A tick turns into a separate damage request, which no longer depends on the tag, so the effect
// can go without anything being given back.
struct DamageOverTimeTag : IEffectTag<Rules::EffectType::DamageOverTimeTag> {};
struct PercentDamageOverTimeTag : IEffectTag<Rules::EffectType::PercentDamageOverTimeTag> {};
struct HealOverTimeTag : IEffectTag<Rules::EffectType::HealOverTimeTag> {};
struct ProportionalHealOverTimeTag : IEffectTag<Rules::EffectType::ProportionalHealOverTimeTag> {};
struct ProjectileTag : IEffectTag<Rules::EffectType::ProjectileTag> {};
// The enumerator is spelled with a double l, unlike the struct, so a search for one name misses
// the other.
struct DispelChainEffectTag : IEffectTag<Rules::EffectType::DispellChainEffectTag> {};
struct ExitChainEffectTag : IEffectTag<Rules::EffectType::ExitChainEffectTag> {};
struct WeaponEffectTag : IEffectTag<Rules::EffectType::WeaponEffectTag> {};
struct ZoneEffectTag : IEffectTag<Rules::EffectType::ZoneEffectTag> {};
struct CompleteChainEffectTag : IEffectTag<Rules::EffectType::CompleteChainEffectTag> {};

// Carries state from tick to tick as well as marking the type, and both go when the effect is
// destroyed.
struct RicochetEffect : IEffectTag<Rules::EffectType::RicochetEffectTag> {
    // Starts false beside a probability of 0, so a component that was just added can be told from
    // one whose probability has come down to 0.
    bool IsInitialized = false;
    // The chance that the next tick jumps.
    float TriggerProbability = 0;
};

// These change a parameter of their target.
struct ArmorParameterEffectTag : ILastingEffectTag<Rules::EffectType::ArmorParameterEffectTag> {};
struct AttackDamageMultiplierParameterEffectTag
    : ILastingEffectTag<Rules::EffectType::AttackDamageMultiplierParameterEffectTag> {};
struct AttackExplosionChanceEffectTag : ILastingEffectTag<Rules::EffectType::AttackExplosionChanceEffectTag> {};
// Struct and enumerator differ in name here, as they do for debuff resist, energy shield power and
// damage resist below. The template argument is what ties them together.
struct AttackSpeedParameterAdditiveEffectTag : ILastingEffectTag<Rules::EffectType::AttackSpeedParameterEffectTag> {};
struct BuffTimeMultiplierParameterEffectTag
    : ILastingEffectTag<Rules::EffectType::BuffTimeMultiplierParameterEffectTag> {};
struct ClassWeaponDamageParameterEffectTag : ILastingEffectTag<Rules::EffectType::ClassWeaponDamageParameterEffectTag> {
};
struct CooldownMultiplierParameterEffectTag
    : ILastingEffectTag<Rules::EffectType::CooldownMultiplierParameterEffectTag> {};
struct CriticalChanceParameterAdditiveEffectTag
    : ILastingEffectTag<Rules::EffectType::CriticalChanceParameterAdditiveEffectTag> {};
struct DebuffResistParameterAdditiveEffectTag : ILastingEffectTag<Rules::EffectType::DebuffResistParameterEffectTag> {};
struct EnergyShieldPowerParameterAdditiveEffectTag : ILastingEffectTag<Rules::EffectType::EnergyShieldPowerEffectTag> {
};
struct FrontResistParameterEffectTag : ILastingEffectTag<Rules::EffectType::FrontResistParameterEffectTag> {};
struct IncomingHealMultiplierParameterAdditiveEffectTag
    : ILastingEffectTag<Rules::EffectType::IncomingHealMultiplierParameterAdditiveEffectTag> {};
struct MaxHealthParameterEffectTag : ILastingEffectTag<Rules::EffectType::MaxHealthParameterEffectTag> {};
struct MoveSpeedParameterEffectTag : ILastingEffectTag<Rules::EffectType::MoveSpeedParameterEffectTag> {};
struct OutgoingHealMultiplierParameterAdditiveEffectTag
    : ILastingEffectTag<Rules::EffectType::OutgoingHealMultiplierParameterAdditiveEffectTag> {};
struct DamageResistParameterAdditiveEffectTag : ILastingEffectTag<Rules::EffectType::DamageResistParameterEffectTag> {};
struct RotationSpeedParameterEffectTag : ILastingEffectTag<Rules::EffectType::RotationSpeedParameterEffectTag> {};
struct SkillPowerMultiplierParameterEffectTag
    : ILastingEffectTag<Rules::EffectType::SkillPowerMultiplierParameterEffectTag> {};
struct EvasionParameterAdditiveEffectTag : ILastingEffectTag<Rules::EffectType::EvasionParameterAdditiveEffectTag> {};
struct CriticalMultiplierParameterAdditiveEffectTag
    : ILastingEffectTag<Rules::EffectType::CriticalMultiplierParameterAdditiveEffectTag> {};
struct FixedLifeGainOnHitParameterAdditiveEffectTag
    : ILastingEffectTag<Rules::EffectType::FixedLifeGainOnHitParameterAdditiveEffectTag> {};
struct EnergyDamageMultiplierParameterAdditiveEffectTag
    : ILastingEffectTag<Rules::EffectType::EnergyDamageMultiplierParameterAdditiveEffectTag> {};
struct MeleeDamageMultiplierParameterAdditiveEffectTag
    : ILastingEffectTag<Rules::EffectType::MeleeDamageMultiplierParameterAdditiveEffectTag> {};
struct RangeDamageMultiplierParameterAdditiveEffectTag
    : ILastingEffectTag<Rules::EffectType::RangeDamageMultiplierParameterAdditiveEffectTag> {};
struct ArmorMultiplierParameterAdditiveEffectTag
    : ILastingEffectTag<Rules::EffectType::ArmorMultiplierParameterAdditiveEffectTag> {};

// These block, move, hit or watch.
struct AttackDamageEffectTag : ILastingEffectTag<Rules::EffectType::AttackDamageEffectTag> {};
struct ControlBlockerEffectTag : ILastingEffectTag<Rules::EffectType::ControlBlockerEffectTag> {};
struct DeathBlockerEffectTag : ILastingEffectTag<Rules::EffectType::DeathBlockerEffectTag> {};
struct DashTag : ILastingEffectTag<Rules::EffectType::DashTag> {};
struct DashWithActionTag : ILastingEffectTag<Rules::EffectType::DashWithActionTag> {};
struct DisarmTag : ILastingEffectTag<Rules::EffectType::DisarmTag> {};
// An action of the protected unit ends this effect early, as it does InvulnerableEffectTag.
struct EnemyTargetBlockerEffectTag : ILastingEffectTag<Rules::EffectType::EnemyTargetBlockerEffectTag> {};
struct EnergyShieldChargeTag : ILastingEffectTag<Rules::EffectType::EnergyShieldChargeTag> {};
// Takes a bit in the target blocker as well as in the visibility blocker, so EffectTargetUnits
// reports the unit as blocked for targeting while the effect holds.
struct InvisibilityEffectTag : ILastingEffectTag<Rules::EffectType::InvisibilityEffectTag> {};
struct InvulnerableEffectTag : ILastingEffectTag<Rules::EffectType::InvulnerableEffectTag> {};
struct KillEffectTag : ILastingEffectTag<Rules::EffectType::KillEffectTag> {};
struct RootEffectTag : ILastingEffectTag<Rules::EffectType::RootEffectTag> {};
// The override that this puts on the target names the effect that set it. When an older effect
// ends after a newer one has replaced its override, the names differ and the newer override stays.
struct SetAttackSeriesEffectTag : ILastingEffectTag<Rules::EffectType::SetAttackSeriesEffectTag> {};
struct SimpleAttackEffectTag : ILastingEffectTag<Rules::EffectType::SimpleAttackEffectTag> {};
// Shares the skill blocker with SilenceTag and the move blocker with RootEffectTag. Each effect
// holds bits of its own there, so the end of a stun does not free a unit that is still rooted.
struct StunTag : ILastingEffectTag<Rules::EffectType::StunTag> {};
struct TrackTargetBlockerEffectTag : ILastingEffectTag<Rules::EffectType::TrackTargetBlockerEffectTag> {};
struct UntargetedDashTag : ILastingEffectTag<Rules::EffectType::UntargetedDashTag> {};
struct WarpTag : ILastingEffectTag<Rules::EffectType::WarpTag> {};
struct WeaponChangeBlockerEffectTag : ILastingEffectTag<Rules::EffectType::WeaponChangeBlockerEffectTag> {};
struct RotationBlockerEffectTag : ILastingEffectTag<Rules::EffectType::RotationBlockerEffectTag> {};
struct FrontDamageResistBlockerEffectTag : ILastingEffectTag<Rules::EffectType::FrontDamageResistBlockerEffectTag> {};
struct EffectImmunityEffectTag : ILastingEffectTag<Rules::EffectType::EffectImmunityEffectTag> {};
// The points are the effect's value on top of the AI's upper limit: a value of 10 with a limit of
// 100 gives 110. They replace the points that the source already had and are not added to them.
struct AddAggroEffectTag : ILastingEffectTag<Rules::EffectType::AddAggroEffectTag> {};
struct OrbCollectedEffectTag : ILastingEffectTag<Rules::EffectType::OrbCollectedEffectTag> {};
struct SilenceTag : ILastingEffectTag<Rules::EffectType::SilenceTag> {};

// The distance is kept squared, so it has to be compared with a squared distance: a radius of 6 is
// stored as 36.
struct ScannerEffectTag : ILastingEffectTag<Rules::EffectType::ScannerEffectTag> {
    // Of the radius around its chain that it watches.
    float DistanceSq = 0;
};

} // namespace Orvane::Battle

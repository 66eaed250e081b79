/*
 * Turns effects into modificators on their target's parameters and takes these away when the
 * effects end. The ParameterEffects table drives it: each row yields one system that sets the
 * modificator and one that removes it. The two meet only in the target's ParameterModificator,
 * where the parameter and the effect's entity together identify an entry. A further parameter
 * effect is therefore a new row, not a new class.
 */
#include "battle/core/effects/systems/effect_system.h"
#include "battle/core/effects/systems/registration.h"
#include "battle/core/parameters/parameter_modificator.h"
#include "battle/core/parameters/parameter_table.h"

namespace Orvane::Battle {
namespace {

// What the effect's value is: the change itself, or the change as a share of the parameter's base value.
enum class Change { Additive, Multiplicative };

// Both systems of a pair are built from the same row, so what is set and what is removed cannot
// name different parameters.
struct ParameterEffect {
    Ecs::ComponentType Tag;
    Rules::UnitParameterType Parameter;
    Change Kind;
};

using enum Change;
using enum Rules::UnitParameterType;

// A tag may stand in several rows: DebuffResistParameterAdditiveEffectTag changes both
// DEBUFF_RESIST and ASTRAL_DEBUFF_RESIST, through two pairs of systems. The kind decides the
// scale: a value of 0.1 on a base of 200 adds 0.1 if Additive and 20 if Multiplicative.
constexpr ParameterEffect ParameterEffects[] = {
    {TagOf<ArmorParameterEffectTag>, ARMOR, Multiplicative},
    {TagOf<AttackDamageMultiplierParameterEffectTag>, ATTACK_DAMAGE_MULTIPLIER, Additive},
    {TagOf<AttackExplosionChanceEffectTag>, ATTACK_EXPLOSION_CHANCE, Additive},
    {TagOf<AttackSpeedParameterAdditiveEffectTag>, ATTACK_SPEED, Additive},
    {TagOf<BuffTimeMultiplierParameterEffectTag>, BUFF_TIME_MULTIPLIER, Additive},
    {TagOf<ClassWeaponDamageParameterEffectTag>, CLASS_WEAPON_DAMAGE, Multiplicative},
    {TagOf<CooldownMultiplierParameterEffectTag>, COOLDOWN_MULTIPLIER, Multiplicative},
    {TagOf<CriticalChanceParameterAdditiveEffectTag>, CRITICAL_CHANCE, Additive},
    {TagOf<DebuffResistParameterAdditiveEffectTag>, DEBUFF_RESIST, Additive},
    {TagOf<DebuffResistParameterAdditiveEffectTag>, ASTRAL_DEBUFF_RESIST, Additive},
    {TagOf<EnergyShieldPowerParameterAdditiveEffectTag>, ENERGY_SHIELD_POWER, Additive},
    {TagOf<FrontResistParameterEffectTag>, FRONT_RESIST, Multiplicative},
    {TagOf<IncomingHealMultiplierParameterAdditiveEffectTag>, INCOMING_HEAL_MULTIPLIER, Additive},
    {TagOf<MaxHealthParameterEffectTag>, MAX_HEALTH, Multiplicative},
    {TagOf<MoveSpeedParameterEffectTag>, MOVE_SPEED, Multiplicative},
    {TagOf<OutgoingHealMultiplierParameterAdditiveEffectTag>, OUTGOING_HEAL_MULTIPLIER, Additive},
    {TagOf<DamageResistParameterAdditiveEffectTag>, DAMAGE_RESIST, Additive},
    {TagOf<RotationSpeedParameterEffectTag>, ROTATION_SPEED, Multiplicative},
    {TagOf<SkillPowerMultiplierParameterEffectTag>, SKILL_POWER_MULTIPLIER, Additive},
    {TagOf<EvasionParameterAdditiveEffectTag>, EVASION, Additive},
    {TagOf<CriticalMultiplierParameterAdditiveEffectTag>, CRITICAL_DAMAGE_ADDITIONAL_MULTIPLIER, Additive},
    {TagOf<FixedLifeGainOnHitParameterAdditiveEffectTag>, FIXED_LIFEGAIN, Additive},
    {TagOf<EnergyDamageMultiplierParameterAdditiveEffectTag>, ENERGY_DAMAGE_MULTIPLIER, Additive},
    {TagOf<MeleeDamageMultiplierParameterAdditiveEffectTag>, MELEE_DAMAGE_MULTIPLIER, Additive},
    {TagOf<RangeDamageMultiplierParameterAdditiveEffectTag>, RANGE_DAMAGE_MULTIPLIER, Additive},
    {TagOf<ArmorMultiplierParameterAdditiveEffectTag>, ARMOR_MULTIPLIER, Additive},
};

// An effect keeps one modificator on its target. Further ticks only refresh it, and those of other effects add up.
class ParameterEffectSystem final : public EffectApplySystem {
public:
    explicit ParameterEffectSystem(const ParameterEffect& row) : EffectApplySystem(row.Tag), row(row) {}

private:
    void Apply(const DueEffect& effect) override {
        const Entity unit = effect.Target.Entity;
        const ParameterReflection* parameter = Find(unit, KeyOf(row.Parameter));
        // Only a Multiplicative row needs the parameter itself, for its base value; an Additive
        // one goes on without it. This test is what keeps the pointer from being null where delta
        // reads it.
        if (!Has<ParameterModificator>(unit) || (row.Kind == Multiplicative && !parameter)) {
            return;
        }
        // The share is taken of BaseValue, not of the current value, so effects do not compound:
        // two of 0.1 on a base of 200 give 20 each, 40 together. A negative value lowers the
        // parameter.
        const float delta = row.Kind == Additive ? effect.Data.Value : parameter->BaseValue * effect.Data.Value;
        // The effect's entity serves as the source. DispelParameterEffectSystem has to pass the
        // same parameter and source to take this entry back.
        UnitModificatorUtil::SetModificator(Write<ParameterModificator>(unit), row.Parameter, delta,
                                            ModificatorSource::OfEffect(effect.Entity));
    }

    ParameterEffect row;
};

class DispelParameterEffectSystem final : public EffectUndoSystem {
public:
    explicit DispelParameterEffectSystem(const ParameterEffect& row)
        : EffectUndoSystem(row.Tag), parameter(row.Parameter) {}

private:
    // Apply sets nothing on a unit without ParameterModificator, and the target may also have lost
    // it since; in both cases there is nothing to take back.
    void Undo(const EndedEffect& effect) override {
        if (Has<ParameterModificator>(effect.Target.Entity)) {
            UnitModificatorUtil::RemoveModificator(Write<ParameterModificator>(effect.Target.Entity), parameter,
                                                   ModificatorSource::OfEffect(effect.Entity));
        }
    }

    Rules::UnitParameterType parameter;
};

} // namespace

void AddParameterEffectSystems(SystemRegistry& systems) {
    // The same two classes are registered for every row, so names tell the instances apart. They
    // differ because no parameter has two rows; the dispel name leaves out the kind, so an
    // Additive and a Multiplicative row for one parameter would share it.
    for (const ParameterEffect& row : ParameterEffects) {
        const char* const family =
            row.Kind == Additive ? "ParameterAdditiveEffectSystem" : "ParameterMultiplicativeEffectSystem";
        const std::string parameter(KeyOf(row.Parameter).Name());
        systems.Add<ParameterEffectSystem>(row).Named(fmt::format("{0}<{1}>", family, parameter));
        systems.Add<DispelParameterEffectSystem>(row).Named(fmt::format("DispelParameterEffectSystem<{0}>", parameter));
    }
}

} // namespace Orvane::Battle

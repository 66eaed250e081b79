/*
 * Turns due ticks of the damaging effects into damage requests. A derived system builds a Hit,
 * mostly through HitOf, and passes it to Deal, which creates the request only on the member that
 * simulates the source. Whatever a system does outside Deal, such as pinning the target, therefore
 * happens on the other members as well. Requests go through the group's command buffer, so health
 * is not changed here.
 */
#include "battle/core/ai/individual_random_data.h"
#include "battle/core/damage/damage_utils.h"
#include "battle/core/effects/systems/effect_system.h"
#include "battle/core/effects/systems/registration.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/blocker_utils.h"
#include "rules/battle/effect_relation.h"

namespace Orvane::Battle {
namespace {

// Turns ticks into hits.
class DamageEffectSystem : public EffectApplySystem {
protected:
    // The archetype decides which components a request is created with. A derived system passes
    // its own when its hits need an extra marker, and otherwise gets the plain damage components.
    explicit DamageEffectSystem(Ecs::ComponentType tag, Ecs::Archetype archetype = DamageUtils::DamageComponents())
        : EffectApplySystem(tag), archetype(std::move(archetype)) {}

    // The effect's first value is raw damage, and its second pure damage.
    Hit HitOf(const DueEffect& effect, HealthChangeType type) const {
        return {
            .Request =
                {
                    .DamageRaw = effect.Data.Value,
                    .DamagePure = effect.Data.Value2,
                    .Target = effect.Target.Entity,
                    .Source = effect.Source.Entity,
                    .TickCount = 1,
                    .Duration = Get<EffectLifeTime>(effect.Entity).Duration,
                    .CustomIndicatorId = effect.Data.CustomIndicatorId,
                    .IgnoreDamageResist = effect.Data.IgnoreDamageResist,
                    .IgnoreEnergyShield = effect.Data.IgnoreEnergyShield,
                    .WeaponType = effect.Source.WeaponType,
                },
            .DamageType = Get<Core::DamageTypeId>(effect.Entity),
            .SkillId = effect.Source.SkillId,
            .HealthChangeType = type,
            .IsCritical = effect.Data.IsCrit,
            .EnableLifegain = effect.Data.EnableLifegain,
            .IgnoreEvasion = effect.Data.IgnoreEvasion,
        };
    }

    // Every member plays the effect, but only the one that simulates its source deals the hit. Null for the others.
    Entity Deal(const DueEffect& effect, const Hit& hit) {
        // The test is on the source and not on the target, so one hit does not turn into a request
        // on several members. A caller that wants to add to the request has to check for the null
        // entity first.
        if (!Has<Self>(effect.Source.Entity)) {
            return {};
        }
        // The effect's random state is handed over for writing only here, so on members that do
        // not deal the hit this method leaves it untouched.
        return DamageUtils::CreateDamageRequest(GroupCommands(), archetype, hit,
                                                Write<IndividualRandomData>(effect.Entity));
    }

private:
    Ecs::Archetype archetype;
};

class DotTickEffectSystem final : public DamageEffectSystem {
public:
    DotTickEffectSystem() : DamageEffectSystem(TagOf<DamageOverTimeTag>) {}

private:
    void Apply(const DueEffect& effect) override { Deal(effect, HitOf(effect, HealthChangeType::DamageOverTime)); }
};

// Both values are shares of the target's maximum health, and each deals at least 1.
class PercentDamageOverTimeTickEffectSystem final : public DamageEffectSystem {
public:
    PercentDamageOverTimeTickEffectSystem() : DamageEffectSystem(TagOf<PercentDamageOverTimeTag>) {}

private:
    void Apply(const DueEffect& effect) override {
        // A target without a maximum health takes no hit at all, since there is nothing to take a
        // share of.
        if (const auto* maxHealth = Find<MaxHealthParameter>(effect.Target.Entity)) {
            Hit hit = HitOf(effect, HealthChangeType::DamageOverTime);
            // With a maximum health of 1200, a value of 0.05 gives 60, and 0.0005 gives 0.6, which
            // is raised to 1. The same floor holds for the pure part, so a Value2 of 0 still deals
            // 1 pure damage. Both lines replace what HitOf filled in from the unscaled values.
            hit.Request.DamageRaw = Max(effect.Data.Value * maxHealth->Value, 1);
            hit.Request.DamagePure = Max(effect.Data.Value2 * maxHealth->Value, 1);
            Deal(effect, hit);
        }
    }
};

// A hit that counts as an attack, and so may set off the weapon's explosion.
class SimpleAttackEffectSystem final : public DamageEffectSystem {
public:
    // The extra tag is part of the request's archetype, so the request has it from its creation.
    SimpleAttackEffectSystem()
        : DamageEffectSystem(TagOf<SimpleAttackEffectTag>, DamageUtils::CreateDamageArchetype<AttackExplosionTag>()) {}

private:
    void Apply(const DueEffect& effect) override { Deal(effect, HitOf(effect, HealthChangeType::Damage)); }
};

// Pins the target and hits it. The effect's relation goes with the hit, to multiply it against related effects.
class AttackDamageEffectApplySystem final : public DamageEffectSystem {
public:
    AttackDamageEffectApplySystem() : DamageEffectSystem(TagOf<AttackDamageEffectTag>) {}

private:
    void Apply(const DueEffect& effect) override {
        // A target that cannot be pinned is not hit either.
        if (!Has<MoveBlocker>(effect.Target.Entity)) {
            return;
        }
        // This comes before Deal and outside its check, so the target is pinned on each member
        // that plays the effect. The bits are kept in the effect's BlockerMask, from which
        // AttackDamageEffectDispelSystem lifts them after the effect has ended.
        BlockerUtils::AddBlocker<MoveBlocker, RotationBlocker>(*this, effect.Target.Entity,
                                                               Write<BlockerMask>(effect.Entity));

        Hit hit = HitOf(effect, HealthChangeType::Damage);
        hit.Request.InterruptAction = true;
        const Entity request = Deal(effect, hit);
        const auto* relation = Find<Rules::EffectRelation>(effect.Entity);
        // The request is null on members that do not simulate the source, and there is nothing to
        // attach the relation to. An effect without a relation still deals its hit.
        if (relation && !request.IsNull()) {
            GroupCommands().Add(request, *relation);
        }
    }
};

// Pure damage of the target's whole maximum health.
class KillEffectSystem final : public DamageEffectSystem {
public:
    KillEffectSystem() : DamageEffectSystem(TagOf<KillEffectTag>) {}

private:
    void Apply(const DueEffect& effect) override {
        const auto* maxHealth = Find<MaxHealthParameter>(effect.Target.Entity);
        if (!maxHealth) {
            return;
        }
        // Built without HitOf, because the effect's own two values play no part: a target with a
        // maximum health of 1200 gets 1200 pure damage, however much health it has left. Skill,
        // damage type and critical flag keep their defaults.
        const DamageRequest request{
            .DamagePure = maxHealth->Value,
            .Target = effect.Target.Entity,
            .Source = effect.Source.Entity,
            .TickCount = 1,
            .InterruptAction = true,
            .IgnoreEnergyShield = effect.Data.IgnoreEnergyShield,
            .WeaponType = effect.Source.WeaponType,
        };
        Deal(effect, {.Request = request,
                      .EnableLifegain = effect.Data.EnableLifegain,
                      .IgnoreEvasion = effect.Data.IgnoreEvasion});
    }
};

} // namespace

// Adds only apply systems. The pin of AttackDamageEffectApplySystem is undone by a system that
// AddBlockerEffectSystems registers, so the two functions belong together.
void AddDamageEffectSystems(SystemRegistry& systems) {
    systems.Add<DotTickEffectSystem>();
    systems.Add<PercentDamageOverTimeTickEffectSystem>();
    systems.Add<SimpleAttackEffectSystem>();
    systems.Add<AttackDamageEffectApplySystem>();
    systems.Add<KillEffectSystem>();
}

} // namespace Orvane::Battle

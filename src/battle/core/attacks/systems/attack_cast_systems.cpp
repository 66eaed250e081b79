/*
 * Carries a weapon attack from its prepare phase to the hit and to the effects that the hit sets
 * off. A cast request is raised while the attack prepares and waits on the unit until the cast
 * state appears. The strike then consumes it, books the cooldown, queues the damage requests and
 * leaves a tag with the critical result for the effect system, which runs later in the same step.
 * The systems at the end of the step clear what is left over, so this hand-over must finish within
 * one step.
 */
#include "battle/core/actions/switch_off_system.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/attacks/combat_action_utils.h"
#include "battle/core/attacks/systems/registration.h"
#include "battle/core/damage/damage_utils.h"
#include "battle/core/effects/chains/chain_creation.h"
#include "battle/core/interaction/systems/declarations.h"
#include "battle/core/replication/replica.h"
#include "battle/core/skills/targeting_util.h"
#include "battle/core/weapons/attack_series_utils.h"
#include "battle/core/weapons/weapon_in_hand.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/weapon_preset.h"

namespace Orvane::Battle {
namespace {

// Raises the request early, in the prepare phase. It has no effect there, because
// AttackCastActionSystem also asks for ActionCastState. AttackCooldownResetByNextAttackSystem
// takes the same request as the sign that the next attack has come.
class CreateAttackCastRequestSystem final : public System {
    void OnUpdate() override {
        for (const Entity attacker : preparing) {
            SetEnabled<AttackCastRequest>(attacker, true);
        }
    }

    Query<With<AttackActionParameters, ActionPrepareState>, Disabled<AttackCastRequest>> preparing{*this, Required};
};

using OwnArmedUnit = With<Self, TeamParameters, PvPMode, WeaponParameters, Rules::WeaponPresetIndex>;

// Strikes in the step in which the cast phase begins. A swing at nobody costs its cooldown all the same.
class AttackCastActionSystem final : public System {
    // The query leaves out units whose AttackCooldown is on. If the cast begins during a cooldown,
    // nothing strikes, and RemoveAttackRequestSystem drops the request at the end of the step.
    void OnUpdate() override {
        for (auto [attacker, attack, action, cast, aim, series] : attackers) {
            const float transitionTime =
                Singleton<Rules::BattleConfigRegistry>().GetSingleton().AttackSeriesTransitionTime;
            SetEnabled<AttackCastComplete>(attacker, true);
            // The cast state can last for many steps. Without this the attack would strike again
            // in each of them.
            SetEnabled<AttackCastRequest>(attacker, false);
            SetAndEnable(attacker, CombatActionUtils::CreateCooldown(action, cast, transitionTime));
            // The target may have gone since the order was given, and Splash reads its transform
            // without a check.
            if (aim.HasTarget && Has<LocalTransform>(aim.Target)) {
                Strike(attacker, aim.Target, AttackSeriesUtils::GetSeriesAttackConfig(series, attack.SeriesAttackType),
                       action.CastDuration);
            }
        }
    }

    // Makes the main hit and, for a weapon with a splash angle, its copies for bystanders. The
    // critical draw is made once, so the bystanders share its outcome. Weapon damage of 50 with a
    // series multiplier of 1.5 gives a raw 75, and the ticks are spread over the cast duration.
    void Strike(Entity attacker, Entity target, const Rules::SeriesAttackConfig& attack, float duration) {
        const WeaponParameters& weapon = WeaponInHand(*this, attacker);
        Hit hit{
            .Request = {.DamageRaw = weapon.Damage * attack.DamageMultiplier,
                        .Target = target,
                        .Source = attacker,
                        .TickCount = weapon.TickCount,
                        .Duration = duration,
                        .InterruptAction = true,
                        .WeaponType = weapon.WeaponType},
            .DamageType = weapon.DamageType,
            .IsCritical = DamageUtils::CalculateCritical(*this, attacker, target, attack.CritChanceMultiplier),
            .EnableLifegain = true,
        };
        // Splash takes the hit by value, so the target and damage it changes do not reach the main
        // hit below.
        if (weapon.SplashAngle > 0) {
            Splash(weapon, hit);
        }
        // Set after the splash on purpose: a non-default id makes CreateDamageRequest add
        // ElementalCritTag, and only the main hit may carry that.
        if (hit.IsCritical) {
            hit.Request.ElementalId = weapon.ElementalId;
        }
        Deal(mainHitArchetype, hit);
        // Hands the critical result to AdditionalEffectAttackSystem, which needs it for the chains
        // it starts.
        SetAndEnable(attacker, AttackAdditionalEffectRequestTag{hit.IsCritical});
    }

    // The other enemies in a cone towards the target take a share of the same hit.
    void Splash(const WeaponParameters& weapon, Hit hit) {
        const Entity attacker = hit.Request.Source;
        const Entity target = hit.Request.Target;
        const TargetFilter enemies{Get<TeamParameters>(attacker).TeamId, Get<PvPMode>(attacker).IsActive,
                                   Rules::SkillTarget::Enemy};
        const Vector3 apex = Get<LocalTransform>(attacker).Position;
        const Vector3 toTarget = Get<LocalTransform>(target).Position - apex;

        // A target on the attacker's very spot gives an axis of NaN, and the splash goes all round.
        splashed.clear();
        // The weapon keeps its reach squared, hence the root. A SplashDistanceSq of 9 gives a
        // reach of 3.
        TargetingUtil::CollectTargetsInCone(enemies, candidates.Snapshot(), apex, toTarget / Length(toTarget),
                                            std::sqrt(weapon.SplashDistanceSq), weapon.SplashAngle, splashed);
        // The target stands in the cone too and would otherwise be hit twice, once by the main
        // hit.
        TargetingUtil::RemoveFromList(target, splashed);

        // Scaled once, ahead of the loop, so each bystander gets the same share: a raw 75 with a
        // multiplier of 0.4 gives 30.
        hit.Request.DamageRaw *= weapon.SplashDamageMultiplier;
        for (const EntityWithDistance& bystander : splashed) {
            hit.Request.Target = bystander.Entity;
            Deal(splashArchetype, hit);
        }
    }

    // Each request advances the attacker's generator by one step. A swing with three bystanders
    // takes five: one for the critical draw, three for the splash and one for the main hit.
    void Deal(const Ecs::Archetype& archetype, const Hit& hit) {
        DamageUtils::CreateDamageRequest(Commands(Sync::EndOfSimulation), archetype, hit,
                                         Write<IndividualRandomData>(hit.Request.Source));
    }

    Ecs::Archetype mainHitArchetype = DamageUtils::CreateDamageArchetype<AttackExplosionTag>();
    Ecs::Archetype splashArchetype = DamageUtils::CreateDamageArchetype<SplashDamageTag>();
    EffectTargetUnits candidates{*this};
    TargetingUtil::TargetList splashed;
    Query<Entity, AttackActionParameters, ActionData, ActionCastState, ActionTarget, AttackSeriesElement, OwnArmedUnit,
          With<AttackCastRequest>, Without<AttackCooldown>>
        attackers{*this};
};

// After a hit: the chain of the series attack for certain, then each of the weapon's chains by its chance.
class AdditionalEffectAttackSystem final : public System {
    void OnCreate() override { Require<Rules::EffectChainRegistry>(); }

    void OnUpdate() override {
        for (auto [attacker, request, aim, series, effects, random] : attackers) {
            // Switched off before the checks, or a unit whose target has gone would keep the tag
            // and try again later.
            SetEnabled<AttackAdditionalEffectRequestTag>(attacker, false);
            if (!aim.HasTarget || !Exists(aim.Target)) {
                continue;
            }
            const WeaponParameters& weapon = WeaponInHand(*this, attacker);
            EffectChainStart start{
                .Source = EffectSourceOf(*this, attacker, weapon.Damage),
                .Random = random->Value,
                .DamageType = weapon.DamageType,
                .Target = aim.Target,
                .SourcePosition = Get<LocalTransform>(attacker).Position,
                .IsCrit = request.IsCrit,
            };
            if (series.EffectChainId != Core::EffectChainId()) {
                EffectUtils::StartOwnChain(*this, series.EffectChainId, start);
            }
            for (const AdditionalEffectBufferElement& effect : effects) {
                // The draw is made for each effect, whether or not its chain starts. With a chance
                // of 0.25, a draw of 0.2 starts the chain and 0.3 does not.
                if (random.Write().Value.NextFloat() <= effect.EffectChance) {
                    // The draw has moved the generator on. Without this refresh the chain would
                    // start from the same random state as the one before it.
                    start.Random = random->Value;
                    EffectUtils::StartOwnChain(*this, effect.EffectChainId, start);
                }
            }
        }
    }

    Query<Entity, AttackAdditionalEffectRequestTag, ActionTarget, AttackSeries, AdditionalEffectBufferElement,
          Writable<IndividualRandomData>, OwnArmedUnit, With<ActionCastState, AttackActionParameters, LocalTransform>>
        attackers{*this};
};

class DisableAttackCastCompleteSystem final : public SwitchOffSystem<AttackCastComplete> {};

// Clears requests that no strike consumed, for example when the prepare phase was broken off
// before a cast.
class RemoveAttackRequestSystem final : public SwitchOffSystem<AttackCastRequest, Without<ActionPrepareState>> {};

// The parameters go at the end of the step in which the prepare phase gives way to the cast, so
// systems that need them with the cast state have that one step.
class RemoveAttackActionParametersSystem final
    : public SwitchOffSystem<AttackActionParameters, Without<ActionRequest, ActionPrepareState>> {};

} // namespace

void AddAttackCastSystems(SystemRegistry& systems) {
    using Step = Systems::ActionFixedStepSystemGroup;

    // Ahead of the timer, or an attack without a prepare time would never hit.
    systems.Add<CreateAttackCastRequestSystem>()
        .In<Step>()
        .After<Systems::ActionPrepareSystem>()
        .Before<Systems::ResurrectPrepareActionSystem>()
        .Before<Systems::ActionPrepareTimerSystem>();
    // The prepare timer must have opened the cast state by now, and the cast timer must not yet
    // have closed it, or a very short cast could pass without a strike.
    systems.Add<AttackCastActionSystem>()
        .In<Step>()
        .After<Systems::ActionPrepareTimerSystem>()
        .Before<Systems::ActionCastTimerSystem>();
    systems.Add<AdditionalEffectAttackSystem>()
        .In<Step>()
        .After<AttackCastActionSystem>()
        .Before<Systems::ActionCastTimerSystem>();

    // AttackCastComplete is thus visible only to systems that run between the strike and the end
    // of the same step.
    systems.Add<DisableAttackCastCompleteSystem>().In<Step>().Last();
    systems.Add<RemoveAttackRequestSystem>().In<Step>().Last();
    systems.Add<RemoveAttackActionParametersSystem>().In<Step>().Last();
}

} // namespace Orvane::Battle

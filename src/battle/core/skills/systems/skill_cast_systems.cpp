/*
 * Takes a skill action from aiming to its effects. While the action prepares, the caster may be
 * turned towards its aim; in the cast phase SkillCastActionSystem uses up the SkillCastRequest,
 * adds the cooldown, enables SkillCastComplete and starts the effect chains. Requests and
 * parameters are cleared at the end of the fixed step. SkillCastComplete stays until the end of
 * presentation, and the caster cannot cast again before that.
 */
#include "battle/core/actions/action_components.h"
#include "battle/core/actions/switch_off_system.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/damage/damage_utils.h"
#include "battle/core/effects/chains/chain_creation.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/skills/skill_utils.h"
#include "battle/core/skills/systems/registration.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/units/blockers.h"
#include "battle/core/weapons/weapon_in_hand.h"
#include "core/random/random_utils.h"
#include "rules/battle/weapon_preset.h"

namespace Orvane::Battle {
namespace {

// Some skills have the caster face its aim while it prepares.
class SkillPrepareActionSystem final : public System {
    void OnCreate() override { Require<Rules::SkillRegistry>(); }

    void OnUpdate() override {
        for (auto [parameters, aim, intent] : casters) {
            // Every write is sent to the other members.
            const MoveIntent facing{.Direction = {aim.Direction.x, aim.Direction.z}};
            // Only the horizontal part of the aim is used, at its own length: (0.6, 0.8, 0)
            // becomes (0.6, 0). The comparison comes first and saves the lookup when the intent is
            // already right.
            if (*intent != facing && Singleton<Rules::SkillRegistry>().GetOrDefault(parameters.Id).LookAtTarget) {
                intent.Write() = facing;
            }
        }
    }

    Query<SkillActionParameters, ActionTarget, Writable<MoveIntent>, With<ActionPrepareState>> casters{*this};
};

// All that a unit needs to cast.
using SkillActionAspect = With<SkillCastRequest, TeamParameters, PvPMode, LocalTransform, CriticalChanceParameter,
                               CooldownMultiplierParameter, HealthParameter, IndividualRandomData, ActiveSkill,
                               LifeCycleState, Rules::WeaponPresetIndex, WeaponParameters, SkillCooldown>;

// Casts in the step in which the cast phase begins. The skill only starts effect chains; they do its work.
class SkillCastActionSystem final : public System {
    void OnUpdate() override {
        for (auto [caster, parameters, aim] : casters) {
            // Disabled before any check, so that a request for an unknown skill or from a dead
            // caster is used up too and not tried again in the next step.
            SetEnabled<SkillCastRequest>(caster, false);
            const Rules::SkillEntry* skill = Singleton<Rules::SkillRegistry>().TryGet(parameters.Id);
            if (!skill || !IsAlive(caster)) {
                continue;
            }
            const float multiplier = Get<CooldownMultiplierParameter>(caster).Value;
            // Written at once, not queued, so that the cooldown rule later in this step already
            // finds it.
            Write<SkillCooldown>(caster).Add(
                SkillUtils::CreateCooldown(parameters.Id, *skill, multiplier, ElapsedTime()));
            SetAndEnable(caster, SkillCastComplete{parameters.Id});
            // The cooldown and the completion stand even if a skill without an area has lost its
            // target by now; only the chains are left out.
            if (skill->AoeType != Rules::SkillAoeType::None || Exists(aim.Target)) {
                ReleaseChains(caster, parameters.Id, *skill, aim);
            }
        }
    }

    // The life cycle learns of a fatal hit only later in the step.
    bool IsAlive(Entity unit) const {
        // A caster at 0 health that is still marked Alive is refused, unless its DeathBlocker is
        // enabled.
        return Get<LifeCycleState>(unit).Value == LifeCycleType::Alive &&
               (Get<HealthParameter>(unit).Value > 0 || IsEnabled<DeathBlocker>(unit));
    }

    void ReleaseChains(Entity caster, Core::SkillId id, const Rules::SkillEntry& skill, const ActionTarget& aim) {
        IndividualRandomData& random = Write<IndividualRandomData>(caster);
        const WeaponParameters& weapon = WeaponInHand(*this, caster);
        // One start serves all chains of the cast, so they share a single critical roll. It is
        // made before the chains are picked, from the same random data, and another order would
        // change the outcome. A weapon damage of 40 with a multiplier of 1.5 enters as 60.
        EffectChainStart start{
            .Source = EffectSourceOf(*this, caster, weapon.Damage * weapon.EffectDamageMultiplier, id),
            .DamageType = DamageTypeOf(caster, id, skill),
            .Target = aim.Target,
            .SourcePosition = Get<LocalTransform>(caster).Position,
            .TargetPosition = aim.TargetPosition,
            .Direction = aim.Direction,
            .IsCrit = DamageUtils::CalculateCriticalWithoutTarget(random, Get<CriticalChanceParameter>(caster).Value),
        };
        for (const Rules::EffectChainSet& set : skill.SkillParameters.EffectChainSets) {
            const auto* drawn =
                TryGetAtIndex(set.EffectChains, Core::RandomUtils::PickWeightedIndex(set.EffectChains, random.Value));
            // A set whose pick is missing or has the empty id starts nothing, and the next set
            // still gets its pick. A chain that does start receives the random state as this pick
            // left it.
            if (drawn && drawn->Value != Core::EffectChainId()) {
                start.Random = random.Value;
                EffectUtils::StartOwnChain(*this, drawn->Value, start);
            }
        }
    }

    // A modifier of a weapon can change the damage type of that weapon's skill.
    Core::DamageTypeId DamageTypeOf(Entity caster, Core::SkillId id, const Rules::SkillEntry& skill) const {
        const bool isWeaponSkill =
            SkillUtils::FindActiveSkill(Get<ActiveSkill>(caster), id).Source == SkillSource::Weapon;
        const Core::DamageTypeId weaponType = WeaponInHand(*this, caster).WeaponSkillDamageType;
        // Skills from other sources keep their own damage type, and so does a weapon's skill when
        // the weapon names none.
        return isWeaponSkill && weaponType != Core::DamageTypeId() ? weaponType : skill.DamageType;
    }

    Query<Entity, SkillActionParameters, ActionTarget, SkillActionAspect, With<Self, ActionCastState>,
          Disabled<SkillCastComplete>>
        casters{*this, Required};
};

class DisableSkillCastRequestSystem final
    : public SwitchOffSystem<SkillCastRequest, AnyOf<ActionCastState, InterruptActionRequest>> {};

// The parameters are kept while the action is requested or preparing. Past that they last only to
// the end of the step, so a cast made any later would not find them.
class RemoveSkillActionParametersSystem final
    : public SwitchOffSystem<SkillActionParameters, Without<ActionPrepareState, ActionRequest>> {};

class DisableSkillCastCompleteSystem final : public SwitchOffSystem<SkillCastComplete> {};

} // namespace

void AddSkillCastSystems(SystemRegistry& systems) {
    using Step = Systems::ActionFixedStepSystemGroup;
    systems.Add<SkillPrepareActionSystem>().In<Step>().After<Systems::ActionPrepareTimerSystem>();
    systems.Add<SkillCastActionSystem>()
        .In<Step>()
        .After<Systems::ActionPrepareTimerSystem>()
        .Before<Systems::ActionCastTimerSystem>();
    // The filter reads InterruptActionRequest, so this must run before that request is removed, or
    // an interrupted action would keep its cast request.
    systems.Add<DisableSkillCastRequestSystem>()
        .In<Step>()
        .Last()
        .Before<Systems::RemoveInterruptActionRequestSystem>();
    systems.Add<RemoveSkillActionParametersSystem>().In<Step>().Last();
    systems.Add<DisableSkillCastCompleteSystem>().In<PresentationGroup>().Last();
}

} // namespace Orvane::Battle

#include "battle/core/actions/action_components.h"
#include "battle/core/actions/action_utils.h"
#include "battle/core/actions/interrupt_utils.h"
#include "battle/core/actions/switch_off_system.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/actions/systems/registration.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/life/health_change.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/life/systems/declarations.h"
#include "battle/core/replication/replica.h"
#include "battle/core/skills/skill_components.h"
#include "battle/core/skills/systems/declarations.h"
#include "battle/core/units/blockers.h"
#include "rules/battle/interrupt_source_flags.h"
#include "rules/battle/weapon_preset.h"

namespace Orvane::Battle {
namespace {

using Source = Rules::InterruptSourceFlags;

using InActionPhase = AnyOf<ActionPrepareState, ActionCastState>;

// Offers an interrupt of the lowest priority to every running action whose unit passes the filters.
template <Source Flag, class... Filters>
class InterruptRuleSystem : public System {
    // A rule that watches changes runs in every frame, so that it does not take up later a change that it would have
    // passed by while nothing matched.
    void OnCreate() override {
        if (!units.State()->WatchesChanges()) {
            RequireAny(units);
        }
    }

    void OnUpdate() final {
        for (const Entity unit : units) {
            InterruptActionJob{.InterruptFlags = Flag}.Execute(*this, unit);
        }
    }

    Query<With<ActionData>, Disabled<InterruptActionRequest>, Filters...> units{*this};
};

class InterruptActionByAttackBlockerSystem final
    : public InterruptRuleSystem<Source::AttackBlocker, With<AttackBlocker>,
                                 AnyOf<ActionPrepareState, ActionCastState, AttackCooldown>> {};

class InterruptActionByDeathSystem final : public InterruptRuleSystem<Source::Dead, With<DeadTag>, InActionPhase> {};

class InterruptActionByKnockdownSystem final
    : public InterruptRuleSystem<Source::Knockdown, With<KnockdownTag>, Changed<KnockdownTag>, InActionPhase> {};

class InterruptActionBySkillBlockerSystem final
    : public InterruptRuleSystem<Source::SkillBlocker, With<SkillBlocker, SkillCastRequest>, InActionPhase> {};

class InterruptActionByWeaponChangeSystem final
    : public InterruptRuleSystem<Source::WeaponChange, With<Rules::WeaponPreset, ActionPrepareState>,
                                 Changed<Rules::WeaponPreset>,
                                 AnyOf<SkillCastRequest, AttackCastRequest, AttackActionParameters>> {};

// Ends an interaction whose unit has got away from the object, whatever its priority.
class InterruptActionByDistanceToTargetSystem final : public System {
    // Some slack, so that a unit that began at the very edge is not thrown out by a nudge.
    static constexpr float INTERRUPT_DISTANCE_OFFSET_SQ = 4;

    void OnUpdate() override {
        for (auto [unit, action, aim, transform] : interacting) {
            if (InterruptUtils::HasFlag(action.InterruptMask, Source::Distance) &&
                IsOutOfReach(transform.Position, aim.Target)) {
                SetEnabled<InterruptActionRequest>(unit, true);
            }
        }
    }

    bool IsOutOfReach(const Vector3& from, Entity object) const {
        const auto* reach = Find<InteractionDistance>(object);
        return reach && !(DistanceSq(from, Get<LocalTransform>(object).Position) <
                          reach->DistanceSq + INTERRUPT_DISTANCE_OFFSET_SQ);
    }

    Query<Entity, ActionData, ActionTarget, LocalTransform, With<InteractActionParameters>, InActionPhase> interacting{
        *this, Required};
};

// Ends an interaction whose unit is hit, whatever its priority.
class InterruptInteractActionByDamageSystem final : public System {
    void OnUpdate() override {
        for (auto [unit, action, change] : hit) {
            if (change.InterruptAction && InterruptUtils::HasFlag(action.InterruptMask, Source::Damage)) {
                SetEnabled<InterruptActionRequest>(unit, true);
            }
        }
    }

    Query<Entity, ActionData, HealthChangeRequest, Changed<HealthChangeRequest>, With<InteractActionParameters>,
          Disabled<InterruptActionRequest>, InActionPhase>
        hit{*this};
};

// Ends the action. A pending request is left alone, and starts later in the same step.
class InterruptActionSystem final : public System {
    void OnUpdate() override {
        for (const Entity unit : interrupted) {
            ActionUtils::Finish(*this, unit);
            SetEnabled<ActionPrepareState>(unit, false);
            SetEnabled<ActionCastState>(unit, false);
            DropParameters(unit, Ecs::ComponentType::Of<InteractActionParameters>(), PlayerActions::Interact);
            DropParameters(unit, Ecs::ComponentType::Of<AttackActionParameters>(), PlayerActions::Attack);
            DropParameters(unit, Ecs::ComponentType::Of<SkillActionParameters>(), PlayerActions::Skill);
        }
    }

    // Another member's unit gets an interrupt together with the action that replaces it, whose parameters must stay.
    void DropParameters(Entity unit, Ecs::ComponentType parameters, PlayerActions kind) {
        const bool areForNextAction =
            !Has<Self>(unit) && IsEnabled<ActionRequest>(unit) && Get<ActionRequest>(unit).Action == kind;
        if (!areForNextAction) {
            SetEnabled(unit, parameters, false);
        }
    }

    Query<With<InterruptActionRequest>> interrupted{*this, Required};
};

class RemoveInterruptActionRequestSystem final : public SwitchOffSystem<InterruptActionRequest> {};

} // namespace

void AddActionInterruptSystems(SystemRegistry& systems) {
    using Group = Systems::ActionFixedStepSystemGroup;
    systems.Add<InterruptActionByAttackBlockerSystem>().In<Group>().First();
    systems.Add<InterruptActionByDeathSystem>().In<Group>().First();
    systems.Add<InterruptActionByDistanceToTargetSystem>().In<Group>().First();
    systems.Add<InterruptActionByKnockdownSystem>().In<Group>().First();
    systems.Add<InterruptActionBySkillBlockerSystem>().In<Group>().First();
    systems.Add<InterruptActionByWeaponChangeSystem>().In<Group>().First();

    systems.Add<InterruptInteractActionByDamageSystem>()
        .In<Group>()
        .After<Systems::HealthChangeBufferUpdateSystem>()
        .Before<Systems::HealthUpdateSystem>();
    systems.Add<InterruptActionSystem>().In<Group>().After<InterruptInteractActionByDamageSystem>();

    systems.Add<RemoveInterruptActionRequestSystem>()
        .In<Group>()
        .Last()
        .After<Systems::DisableSkillCastRequestSystem>();
}

} // namespace Orvane::Battle

/*
 * Turns the actions of units into events for the presentation in each unit's group. A proxy system
 * receives a component together with its unit and answers with a Value: a filled one carries the
 * event, an empty one means that there is nothing to tell. The systems run in the fixed step, most
 * of them at set places between the action systems, because they also read the parameters, target
 * and weapons that belong to the action. The helpers at the top cover units that lack some of
 * these components by falling back to defaults.
 */
#include "battle/client/attack/systems/declarations.h"
#include "battle/client/interaction/interactable_object.h"
#include "battle/client/interaction/systems/declarations.h"
#include "battle/client/proxies/unit_group_proxy_system.h"
#include "battle/client/skill/systems/declarations.h"
#include "battle/core/actions/action_components.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/life/resurrection.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/skills/skill_components.h"
#include "battle/render/presentation/presentation_registries.h"
#include "battle/render/presentation/presentation_states.h"
#include "battle/render/presentation/systems/registration.h"
#include "battle/render/units/animation/animation_events.h"
#include "battle/render/units/config/equipment_visual_registries.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "core/content/content_extensions.h"

namespace Orvane::Battle {

namespace {

// A unit without SexParameter takes the male variant of its animations.
State::Sex SexOf(const Ecs::EntityManager& entities, Entity unit) {
    const auto* sex = entities.Find<SexParameter>(unit);
    return sex ? sex->Value : State::Sex::Male;
}

// An index other than Main gives the second weapon.
Rules::WeaponSlot ActiveWeapon(const Rules::WeaponPreset& preset, Rules::WeaponPresetIndex index) {
    return index == Rules::WeaponPresetIndex::Main ? preset.Weapon1 : preset.Weapon2;
}

// The group of the unit that the action aims at, when it aims at a unit.
Handle<GroupComponent> TargetUnitGroup(const Ecs::EntityManager& entities, Entity unit) {
    const auto* target = entities.Find<ActionTarget>(unit);
    // The target may also be an object; without a RootEntityReference it has no unit group to look
    // for, and the handle stays empty.
    if (!target || !target->HasTarget || !entities.Has<RootEntityReference>(target->Target)) {
        return {};
    }
    return Handle<GroupComponent>(FindUnitGroup(entities, target->Target));
}

// The counterpart for interactable objects: the group is read from the target itself, and a target
// without the parent reference gives an empty handle.
Handle<GroupComponent> TargetObjectGroup(const Ecs::EntityManager& entities, Entity unit) {
    const auto* target = entities.Find<ActionTarget>(unit);
    const auto* parent = target ? entities.Find<InteractableObjectParentGroupReference>(target->Target) : nullptr;
    return parent ? parent->Value : Handle<GroupComponent>();
}

// A missing preset or index is replaced by a default one, so the event can be built for units that
// carry no weapons too.
InterruptAnimation InterruptOf(const Ecs::EntityManager& entities, Entity unit) {
    const auto* preset = entities.Find<Rules::WeaponPreset>(unit);
    const auto* index = entities.Find<Rules::WeaponPresetIndex>(unit);
    return {.WeaponPreset = preset ? *preset : Rules::WeaponPreset(),
            .PresetIndex = index ? *index : Rules::WeaponPresetIndex()};
}

// Tells the unit's animation what its new action looks like.
class ActionRequestUnitGroupDIProxySystem final : public BaseUnitGroupDIProxySystem<ActionRequest> {
    // Fetches the registries for the conversions below, which use these pointers without a null
    // check and so depend on this having run first.
    void UpdateLookups() override {
        skillVisuals = &Singleton<SkillVisualRegistry>();
        interactionVisuals = &Singleton<InteractionVisualConfigRegistry>();
        unitVisuals = &Singleton<UnitVisualRegistry>();
        weaponVisuals = &Singleton<WeaponVisualRegistry>();
    }

    // The request says only which kind of action it is; the details lie in the parameters
    // component of that kind. If that component is not enabled on the unit nothing is sent, and
    // the Get calls in the three helpers rely on this check.
    Value TryConvertToDIData(Entity unit, const ActionRequest& request) override {
        switch (request.Action) {
        case PlayerActions::Interact:
            return IsEnabled<InteractActionParameters>(unit) ? ToInteraction(unit, request) : Value();
        case PlayerActions::Skill:
            return IsEnabled<SkillActionParameters>(unit) ? ToSkill(unit, request) : Value();
        case PlayerActions::Attack:
            return IsEnabled<AttackActionParameters>(unit) ? ToAttack(unit, request) : Value();
        }
        return {};
    }

    // An interaction without a visual entry is still told, only with an empty clip, so its
    // duration, steps and target group reach the unit all the same. The duration covers the whole
    // action: 0.2 to prepare, 1.0 to cast and 0.3 to end give 1.5.
    Value ToInteraction(Entity unit, const ActionRequest& request) const {
        const InteractActionParameters& parameters = Get<InteractActionParameters>(unit);
        const InteractionVisualConfigEntry* visual = interactionVisuals->TryGet(parameters.Id);
        return Value::Of(CustomActionAnimation{
            .Duration = request.PrepareDuration + request.CastDuration + request.EndDuration,
            .Steps = parameters.TickCount,
            .Animation = visual ? visual->Animations.GetBySex(SexOf(*this, unit)) : AssetReference(),
            .SkipTransition = false,
            .TargetObjectGroup = TargetObjectGroup(*this, unit),
            .CycleAnimation = false,
            .InteractionId = parameters.Id,
        });
    }

    // Stricter than ToInteraction: a skill that has no animation pack, or whose clip for this sex
    // has no valid key, sends nothing.
    Value ToSkill(Entity unit, const ActionRequest& request) const {
        const SkillVisualEntry& visual = skillVisuals->Get(Get<SkillActionParameters>(unit).Id);
        if (!visual.AnimationsPack) {
            return {};
        }
        const AssetReference& clip = visual.AnimationsPack->GetBySex(SexOf(*this, unit));
        if (!Core::ContentExtensions::IsKeyValid(clip)) {
            return {};
        }
        const float time = request.PrepareDuration + request.CastDuration + request.EndDuration;
        return Value::Of(SkillAnimation::WithValues(clip, time, TargetUnitGroup(*this, unit)));
    }

    // Narrows the choice down in three steps: the variants of the player's weapon or of the unit's
    // kind, then the pack for the series type, then the version for the sex.
    Value ToAttack(Entity unit, const ActionRequest& request) const {
        const bool isPlayer = Has<Player>(unit);
        const std::vector<AttackAnimationVariant>& variants =
            isPlayer ? weaponVisuals->Get(PlayerWeapon(unit)).AttackAnimationVariants
                     : unitVisuals->Get(Get<Core::UnitId>(unit)).AttackAnimationVariants;
        // Serial needs both a player and a request that may pass into the next attack; other units
        // get Simple even if their request allows the transition.
        const UnitAttackAnimationType type = isPlayer && request.CanTransitToNextAttack
                                                 ? UnitAttackAnimationType::Serial
                                                 : UnitAttackAnimationType::Simple;
        const Rules::SeriesAttackType series = Get<AttackActionParameters>(unit).SeriesAttackType;
        const AttackAnimationsPack& pack =
            AnimationUtils::GetAnimationPack(variants, series).GetBySex(SexOf(*this, unit));
        // Told apart from the group on purpose of the event: a target that is no unit gives
        // hasTarget true together with an empty group.
        const auto* target = Find<ActionTarget>(unit);
        const bool hasTarget = target && target->HasTarget;
        return Value::Of(
            AttackAnimation::WithValues(pack, request, type, hasTarget, TargetUnitGroup(*this, unit), series));
    }

    // Called for players only; both components are read with Get, so a player must carry them.
    Core::WeaponId PlayerWeapon(Entity unit) const {
        return ActiveWeapon(Get<Rules::WeaponPreset>(unit), Get<Rules::WeaponPresetIndex>(unit)).Id;
    }

    // Borrowed from the world's singletons and not owned.
    const SkillVisualRegistry* skillVisuals = nullptr;
    const InteractionVisualConfigRegistry* interactionVisuals = nullptr;
    const UnitVisualRegistry* unitVisuals = nullptr;
    const WeaponVisualRegistry* weaponVisuals = nullptr;
};

// Listens to the same request as the proxy above but sends the bare start of an interaction,
// without animation data.
class InteractActionRequestUnitGroupDIProxySystem final : public BaseUnitGroupDIProxySystem<ActionRequest> {
    Value TryConvertToDIData(Entity unit, const ActionRequest&) override {
        if (!IsEnabled<InteractActionParameters>(unit)) {
            return {};
        }
        const auto* target = Find<ActionTarget>(unit);
        // An object already marked as interacted gives no start. A request without an ActionTarget
        // passes this check and is told.
        if (target && IsEnabled<IsInteracted>(target->Target)) {
            return {};
        }
        return Value::Of(InteractionStart{.InteractionId = Get<InteractActionParameters>(unit).Id});
    }
};

// Reacts to the cast state and not to the request, so the slot is the one in hand when the cast is
// reached; by then the active weapon may differ from the one at the request.
class InteractCastRequestUnitGroupDIProxySystem final : public BaseUnitGroupDIProxySystem<ActionCastState> {
    Value TryConvertToDIData(Entity unit, const ActionCastState&) override {
        if (!IsEnabled<InteractActionParameters>(unit)) {
            return {};
        }
        const Rules::WeaponSlot slot =
            ActiveWeapon(Get<Rules::WeaponPreset>(unit), Get<Rules::WeaponPresetIndex>(unit));
        return Value::Of(InteractionComplete{.WeaponSlot = slot});
    }
};

// The request's own content is not needed; the event is built from the unit's weapons alone.
class InterruptActionRequestUnitGroupDIProxySystem final : public BaseUnitGroupDIProxySystem<InterruptActionRequest> {
    Value TryConvertToDIData(Entity unit, const InterruptActionRequest&) override {
        return Value::Of(InterruptOf(*this, unit));
    }
};

// Only the beginning is told: data with InProgress false gives an empty value.
class ResurrectDataUnitGroupDIProxySystem final : public BaseUnitGroupDIProxySystem<ResurrectInteractionData> {
    Value TryConvertToDIData(Entity, const ResurrectInteractionData& data) override {
        return data.InProgress ? Value::Of(ResurrectInteractionStart{}) : Value();
    }
};

} // namespace

// InterruptOf is local to this file; this is its way out for the death proxy in life_proxies.cpp,
// so both kinds of interruption send the same data.
InterruptAnimation InterruptAnimationOf(const Ecs::EntityManager& entities, Entity unit) {
    return InterruptOf(entities, unit);
}

void AddActionProxySystems(Ecs::SystemRegistry& systems) {
    using Step = Systems::ActionFixedStepSystemGroup;
    // Comes after the systems that request player actions or reset the attack series, so it reads
    // the parameters and series type as they leave them. Placed earlier, it could miss a request
    // made in the same step or tell an outdated series.
    systems.Add<ActionRequestUnitGroupDIProxySystem>()
        .In<Step>()
        .Before<Systems::ActionPrepareSystem>()
        .After<Systems::PlayerRequestAttackActionSystem>()
        .After<Systems::PlayerRequestSkillActionSystem>()
        .After<Systems::PlayerRequestInteractActionSystem>()
        .After<Systems::ResetAttackSeriesByResetRequestSystem>()
        .After<Systems::ResetAttackSeriesByWeaponChangeSystem>();
    // Before the request is taken up, like the proxy above.
    systems.Add<InteractActionRequestUnitGroupDIProxySystem>()
        .In<Step>()
        .After<Systems::PlayerRequestInteractActionSystem>()
        .Before<Systems::ActionPrepareSystem>();
    // Sits between the two timers, so a cast that the prepare timer has just brought about is told
    // before the cast timer works on it.
    systems.Add<InteractCastRequestUnitGroupDIProxySystem>()
        .In<Step>()
        .After<Systems::ActionPrepareTimerSystem>()
        .Before<Systems::ActionCastTimerSystem>();
    systems.Add<InterruptActionRequestUnitGroupDIProxySystem>().In<Step>().After<Systems::InterruptActionSystem>();
    // No place within the step is fixed, since the conversion reads nothing but the data handed to
    // it.
    systems.Add<ResurrectDataUnitGroupDIProxySystem>().In<Step>();
}

} // namespace Orvane::Battle

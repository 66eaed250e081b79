/*
 * Carries the player's interact request from the walk up to the object to the end of the cooldown.
 * On arrival the request becomes an action and an interactable request that share one ActionId;
 * the cast then marks the object and starts InteractionCooldown, which holds back the next start.
 * Two further systems deal with breaks: one raises InterruptActionRequest when the object is asked
 * to change its state, the other passes raised interrupts on to the object's group. The systems
 * work together through components that are switched on and off, so their order within the step
 * matters.
 */
#include "battle/client/actions/approach.h"
#include "battle/client/actions/player_action_requests.h"
#include "battle/client/actions/systems/declarations.h"
#include "battle/client/attack/distance_to_player.h"
#include "battle/client/interaction/interactable_object.h"
#include "battle/client/interaction/interactable_object_system_utils.h"
#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/interaction_providers.h"
#include "battle/client/interaction/player_interaction.h"
#include "battle/client/interaction/systems/interaction_request.h"
#include "battle/client/interaction/systems/registration.h"
#include "battle/core/actions/action_components.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/interaction/systems/declarations.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "core/container/group_component.h"
#include "core/ids/ids.h"
#include "platform/base/clock.h"
#include "platform/base/math/vector.h"
#include "rules/battle/interaction_config.h"

namespace Orvane::Battle {

namespace {

using InteractableObjectSystemUtils::GroupOf;

// Walks up to the object and starts the interaction, or tells the object why not.
class PlayerRequestInteractActionSystem final : public System {
    static constexpr float StoppingDistance = 0.3f;

    void OnCreate() override { Require<Rules::InteractionConfigRegistry>(); }

    void OnUpdate() override {
        for (const auto [player, request] : requesting) {
            if (request.Action != PlayerActions::Interact) {
                continue;
            }
            const Entity object = request.Target;
            const auto* distance = request.HasTarget ? Find<DistanceToPlayer>(object) : nullptr;
            // Distance is null when the request has no target or the object has no
            // DistanceToPlayer; such a request is dropped.
            if (!distance || IsEnabled<InteractCastRequest>(player) || IsEnabled<AttackBlocker>(player)) {
                Cancel(player);
            } else if (distance->Value < Get<InteractionDistance>(object).DistanceSq) {
                // Both sides are squares: with a DistanceSq of 4, a Value of 3.9 arrives, while a
                // Value of exactly 4 still walks.
                Arrive(player, object);
            } else {
                WalkTo(player, object);
            }
        }
    }

    void WalkTo(Entity player, Entity object) {
        const Vector3& destination = Get<LocalTransform>(object).Position;
        // A player who is already moving by MoveIntent gives up the walk, and the request with it.
        if (Get<MoveIntent>(player).Force > 0) {
            Cancel(player);
        } else if (const auto walk = Approach::NewWalk(Get<TargetIntent>(player), destination, StoppingDistance)) {
            Set(player, *walk);
        }
    }

    void Arrive(Entity player, Entity object) {
        if (Get<TargetIntent>(player).Force > 0) {
            Set(player, TargetIntent{});
        }
        // The walk has been stopped but the request stays enabled, so a later step can start the
        // interaction once the cooldown is over.
        if (IsEnabled<InteractionCooldown>(player)) {
            return;
        }
        // Before anybody is told: a handler may throw, or end the battle.
        Cancel(player);
        GroupComponent* group = GroupOf(*this, object);
        if (!group) {
            return;
        }
        const auto availability = group->Cast<IInteractableObjectAvailableProvider>();
        if (availability && !availability->IsAvailable()) {
            group->Send(ObjectStartInteractionUnavailable{});
        } else if (IsOccupied(object, player)) {
            group->Send(InteractableObjectOccupied{});
        } else {
            // StartInteraction runs before Send is entered, so the action and its request are
            // already set up when the group hears of the start.
            group->Send(StartInteraction(player, object));
        }
    }

    // Only a shared object can be occupied: another unit must be executing it while its state is
    // still active. Once it has been used up, it no longer counts as occupied.
    bool IsOccupied(Entity object, Entity player) const {
        const Entity owner = Get<InteractableObjectOwner>(object).Entity;
        const auto* execution = Has<SharedObjectTag>(object) ? Find<ExecuteParameters>(owner) : nullptr;
        return execution && !execution->Owner.IsNull() && execution->Owner != player &&
               Get<InteractionObjectState>(owner).IsActive;
    }

    ObjectInteractionStarted StartInteraction(Entity player, Entity object) {
        // The frame number serves as the id that ties the action to its request. The completion
        // systems compare it to tell this interaction from a later one by the same unit.
        const InteractActionParameters parameters{.Id = Get<Core::InteractionId>(object),
                                                  .ObjectOwner = Get<InteractableObjectOwner>(object).Entity,
                                                  .TickCount = Get<InteractionTickCount>(object).TickCount,
                                                  .ActionId = static_cast<int>(Clock::FrameCount())};
        const double now = ElapsedTime();
        RequestInteraction(*this, player, Singleton<Rules::InteractionConfigRegistry>().Get(parameters.Id), now,
                           parameters);
        SetAndEnable(player, ActionTarget{.HasTarget = true, .Target = object});

        // The query admits only players without an ActionRequest, so the duration can be read only
        // after RequestInteraction. Started at 10.0 with a duration of 1.5, the interaction ends
        // at 11.5.
        const float duration = Get<ActionRequest>(player).PrepareDuration;
        InteractableObjectSystemUtils::CreateInteractableRequest(*this, player, object, now + duration,
                                                                 parameters.ActionId);
        return {.TickCount = parameters.TickCount,
                .InteractionTime = duration,
                .Position = Get<LocalTransform>(player).Position};
    }

    // The intent is cleared too, as a walk set by WalkTo would otherwise outlive its request.
    void Cancel(Entity player) {
        Set(player, TargetIntent{});
        SetEnabled<PlayerActionRequestData>(player, false);
    }

    Query<Entity, PlayerActionRequestData, With<PlayerControlTarget>, Without<ActionData, ActionRequest>> requesting{
        *this};
};

class InteractCastActionSystem final : public System {
    void OnUpdate() override {
        for (const auto [player, action, aim] : casting) {
            if (Has<IsInteracted>(aim.Target)) {
                SetEnabled<IsInteracted>(aim.Target, true);
            }
            // Kept as a point in time, not a length: a cast at 20.0 with a gap of 0.5 gives 20.5,
            // and the cooldown is lifted in the first step that reaches it.
            SetAndEnable(player, InteractionCooldown{ElapsedTime() + action.GapDuration});
        }
    }

    // Present matches the cooldown whether it is enabled or not; asking for it enabled would shut
    // out players whose cooldown has yet to start.
    Query<Entity, ActionData, ActionTarget, With<ActionCastState, InteractCastRequest, InteractActionParameters>,
          Present<InteractionCooldown>>
        casting{*this, Required};
};

// Disables the cooldown but keeps the component, which InteractCastActionSystem needs in place to
// start the next one.
class RemoveInteractCooldownSystem final : public System {
    void OnUpdate() override {
        for (const auto [player, cooldown] : waiting) {
            if (cooldown.EndCooldown <= ElapsedTime()) {
                SetEnabled<InteractionCooldown>(player, false);
            }
        }
    }

    Query<Entity, InteractionCooldown> waiting{*this, Required};
};

class InterruptInteractActionByInteractionStageChangeSystem final : public System {
    void OnUpdate() override {
        for (const auto [unit, aim] : interacting) {
            if (IsEnabled<ChangeInteractableObjectStateRequest>(aim.Target)) {
                // Deferred to the end of the simulation, so systems that run before then still see
                // the action unbroken.
                Commands(Sync::EndOfSimulation).SetEnabled<InterruptActionRequest>(unit, true);
            }
        }
    }

    Query<Entity, ActionTarget, With<InteractActionParameters>,
          AnyOf<ActionPrepareState, ActionCastState, AttackCooldown>, Without<InterruptActionRequest>>
        interacting{*this, Required};
};

// Tells any object, not only a mine, that its use was broken off.
class InterruptActionToMineProxySystem final : public System {
    void OnUpdate() override {
        for (const ActionTarget& aim : interrupted) {
            if (GroupComponent* group = GroupOf(*this, aim.Target)) {
                group->Send(ObjectInteractionInterrupted{});
            }
        }
    }

    // Both components must be there at once, so this has to run after interrupts are raised and
    // before InterruptActionSystem ends the action.
    Query<ActionTarget, With<InteractActionParameters, InterruptActionRequest>> interrupted{*this, Required};
};

} // namespace

void AddInteractActionSystems(SystemRegistry& systems) {
    using Step = Systems::ActionFixedStepSystemGroup;
    systems.Add<PlayerRequestInteractActionSystem>()
        .In<Step>()
        .After<Systems::PlayerActionRequestSelectSystem>()
        .After<Systems::InterruptActionSystem>()
        .Before<Systems::SendActionRequestSystem>()
        .Before<Systems::ActionPrepareSystem>();
    systems.Add<InteractCastActionSystem>()
        .In<Step>()
        .After<Systems::InterruptActionSystem>()
        .After<Systems::ActionPrepareTimerSystem>()
        .Before<Systems::ActionCastTimerSystem>();
    systems.Add<RemoveInteractCooldownSystem>().In<Step>();
    systems.Add<InterruptInteractActionByInteractionStageChangeSystem>();
    // Every source of interrupts has had its say by the time ResurrectInterruptSystem runs.
    systems.Add<InterruptActionToMineProxySystem>()
        .In<Step>()
        .After<Systems::ResurrectInterruptSystem>()
        .Before<Systems::InterruptActionSystem>();
}

} // namespace Orvane::Battle

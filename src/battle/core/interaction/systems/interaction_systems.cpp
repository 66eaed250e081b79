/*
 * Follows an interaction through its prepare and cast phases. InteractCastRequest is switched on
 * in the prepare phase and marks a cast that has not been announced yet; the announcing systems
 * switch it off as they send their event, so a cast is told only once. A resurrection is recorded
 * in ResurrectInteractionData as soon as it is being prepared, and an interrupt clears its
 * progress flag. The order given at registration matters, because the systems hand over to each
 * other through these components within one fixed step.
 */
#include "battle/client/actions/systems/declarations.h"
#include "battle/core/actions/action_components.h"
#include "battle/core/actions/switch_off_system.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/interaction/interaction_utils.h"
#include "battle/core/interaction/systems/registration.h"
#include "battle/core/life/resurrection.h"
#include "battle/core/replication/replica.h"
#include "core/container/static_group.h"
#include "model/flow/flow_events.h"

namespace Orvane::Battle {
namespace {

class CreateInteractCastRequestSystem final : public System {
    void OnUpdate() override {
        for (const Entity unit : preparing) {
            SetEnabled<InteractCastRequest>(unit, true);
        }
    }

    // Units that already carry the marker are left out, so it is switched on once and not again in
    // each step of the phase.
    Query<With<InteractActionParameters, ActionPrepareState>, Without<InteractCastRequest>> preparing{*this, Required};
};

// The filter has no regard to the cast state: a unit in its cast loses the marker as well, so the
// announcing systems must have run by then.
class RemoveInteractCastRequestSystem final : public SwitchOffSystem<InteractCastRequest, Without<ActionPrepareState>> {
};

// A waiting ActionRequest also keeps the parameters, since the prepare phase that follows it still
// has to know which interaction was meant.
class RemoveInteractActionParametersSystem final
    : public SwitchOffSystem<InteractActionParameters, Without<ActionPrepareState, ActionRequest>> {};

// Tells the game scene, once, that an own unit has carried an interaction through.
template <Core::InteractionId Id, class Done>
class AnnounceCastSystem : public System {
    void OnCreate() final { Require<GameGroup>(); }

    void OnUpdate() final {
        for (auto [unit, interaction] : justCast) {
            // A cast of another interaction keeps its marker, so that the system for that Id can
            // still find it.
            if (interaction.Id == Id) {
                // First, because a handler may do away with the world.
                SetEnabled<InteractCastRequest>(unit, false);
                Singleton<GameGroup>().Send(Done::Instance());
            }
        }
    }

    Query<Entity, InteractActionParameters, With<Self, ActionCastState, InteractCastRequest>, Changed<ActionCastState>>
        justCast{*this};
};

class ExitLocationCastActionSystem final
    : public AnnounceCastSystem<InteractionUtils::ExitLocationId, Model::LocationExitDone> {};

class ClassChangeCastActionSystem final
    : public AnnounceCastSystem<InteractionUtils::ChangeClassId, Model::ClassChangeDone> {};

// Raising somebody takes the prepare phase, so it begins with that and not with the cast.
class ResurrectPrepareActionSystem final : public System {
    void OnUpdate() override {
        for (auto [unit, interaction, aim] : justBegun) {
            // The unit aims at the interactable object, while the data must name the knockdown,
            // which is that object's owner. Without an owner nothing is recorded.
            const auto* owner = Find<InteractableObjectOwner>(aim.Target);
            if (interaction.Id == InteractionUtils::ResurrectInteractionId && owner) {
                Set(unit, ResurrectInteractionData{.InProgress = true, .Target = owner->Entity});
            }
        }
    }

    // The marker stays on when one interaction replaces another within a step; the new prepare phase tells that.
    Query<Entity, InteractActionParameters, ActionTarget, With<InteractCastRequest>, Without<ResurrectRequest>,
          Changed<InteractCastRequest, ActionPrepareState>>
        justBegun{*this};
};

class ResurrectInterruptSystem final : public System {
    void OnUpdate() override {
        for (auto [unit, interaction] : interrupted) {
            if (interaction.Id == InteractionUtils::ResurrectInteractionId) {
                // Target keeps its old value, so it means something only while InProgress is true.
                Write<ResurrectInteractionData>(unit).InProgress = false;
            }
        }
    }

    Query<Entity, InteractActionParameters, With<InterruptActionRequest>> interrupted{*this, Required};
};

} // namespace

void AddInteractionCastSystems(SystemRegistry& systems) {
    using Group = Systems::ActionFixedStepSystemGroup;
    // After every source of interrupts, but before the interrupt takes the parameters away.
    systems.Add<ResurrectInterruptSystem>()
        .In<Group>()
        .After<Systems::InterruptInteractActionByDamageSystem>()
        .After<Systems::InterruptActionByPlayerActionRequestSystem>()
        .Before<Systems::InterruptActionSystem>();
    systems.Add<CreateInteractCastRequestSystem>().In<Group>().After<Systems::ActionPrepareSystem>();
    // It needs the marker set just before, and must look before the timer can end the prepare
    // phase.
    systems.Add<ResurrectPrepareActionSystem>()
        .In<Group>()
        .After<CreateInteractCastRequestSystem>()
        .Before<Systems::ActionPrepareTimerSystem>();
    systems.Add<ExitLocationCastActionSystem>().In<Group>().After<Systems::ActionPrepareTimerSystem>();
    // Both announcing systems thus run between the two timers, and see a new cast before the cast
    // timer can end it.
    systems.Add<ClassChangeCastActionSystem>()
        .In<Group>()
        .After<ExitLocationCastActionSystem>()
        .Before<Systems::ActionCastTimerSystem>();

    // These two need no order between them: neither filter looks at the component that the other
    // one switches off.
    systems.Add<RemoveInteractActionParametersSystem>().In<Group>().Last();
    systems.Add<RemoveInteractCastRequestSystem>().In<Group>().Last();
}

} // namespace Orvane::Battle

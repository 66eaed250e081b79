#include "battle/core/actions/action_components.h"
#include "battle/core/actions/action_utils.h"
#include "battle/core/actions/switch_off_system.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/actions/systems/registration.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/units/blocker_utils.h"

namespace Orvane::Battle {
namespace {

// The target outlives its action by the rest of a step, so that the senders and the presentation still see it.
class DisableActionTargetSystem final
    : public SwitchOffSystem<ActionTarget, Disabled<ActionRequest, ActionPrepareState, ActionCastState>> {};

// Starts what was requested without looking at what runs: that is the requester's to interrupt.
class ActionPrepareSystem final : public System {
    void OnUpdate() override {
        for (auto [unit, request] : requests) {
            SetAndEnable(unit, ActionPrepareState{.EndTime = ElapsedTime() + request.PrepareDuration});
            SetAndEnable(unit, ActionData{
                                   .Action = request.Action,
                                   .InterruptMask = request.InterruptMask,
                                   .PrepareDuration = request.PrepareDuration,
                                   .CastDuration = request.CastDuration,
                                   .EndDuration = request.EndDuration,
                                   .GapDuration = request.GapDuration,
                                   .CanTransitToNextAttack = request.CanTransitToNextAttack,
                                   .Priority = request.Priority,
                               });
            BlockerUtils::AddBlocker<MoveBlocker, WeaponChangeBlocker>(*this, unit, BlockerSource::Action);
            SetEnabled<ActionRequest>(unit, false);
        }
    }

    Query<Entity, ActionRequest> requests{*this, Required};
};

// The cast is counted from the end of the prepare phase, so the step that notices it late does not lengthen the action.
class ActionPrepareTimerSystem final : public System {
    void OnUpdate() override {
        for (auto [unit, action, prepare] : preparing) {
            if (prepare.EndTime <= ElapsedTime()) {
                SetAndEnable(unit, ActionCastState{.EndTime = prepare.EndTime + action.CastDuration});
                SetEnabled<ActionPrepareState>(unit, false);
            }
        }
    }

    Query<Entity, ActionData, ActionPrepareState> preparing{*this, Required};
};

// Leaves an intent to face the target, without force, so that the unit still looks that way once the cast is over.
class RotateCastActionSystem final : public System {
    void OnUpdate() override {
        for (auto [aim, transform, intent] : casting) {
            const std::optional<Vector2> direction = ActionUtils::AimDirection(*this, transform.Position, aim);
            if (direction && *intent != MoveIntent{.Direction = *direction}) {
                intent.Write() = {.Direction = *direction};
            }
        }
    }

    Query<ActionTarget, LocalTransform, Writable<MoveIntent>, With<ActionCastState>> casting{*this, Required};
};

class ActionCastTimerSystem final : public System {
    void OnUpdate() override {
        for (auto [unit, cast] : casting) {
            if (cast.EndTime <= ElapsedTime()) {
                SetEnabled<ActionCastState>(unit, false);
            }
        }
    }

    Query<Entity, ActionCastState> casting{*this, Required};
};

class RemoveActionDataSystem final : public System {
    void OnUpdate() override {
        for (const Entity unit : finished) {
            ActionUtils::Finish(*this, unit);
        }
    }

    Query<With<ActionData>, Without<ActionPrepareState, ActionCastState>> finished{*this, Required};
};

} // namespace

// In this order an action without a prepare time starts, casts and, if it is short enough, ends within one step.
void AddActionPipelineSystems(SystemRegistry& systems) {
    using Group = Systems::ActionFixedStepSystemGroup;
    systems.Add<DisableActionTargetSystem>().In<Group>().Before<Systems::InterruptActionSystem>();
    systems.Add<ActionPrepareSystem>().In<Group>().After<Systems::InterruptActionSystem>();
    systems.Add<ActionPrepareTimerSystem>().In<Group>().After<ActionPrepareSystem>();
    systems.Add<RotateCastActionSystem>().In<Group>().After<ActionPrepareTimerSystem>().Before<ActionCastTimerSystem>();
    systems.Add<ActionCastTimerSystem>().In<Group>().After<ActionPrepareTimerSystem>();
    systems.Add<RemoveActionDataSystem>().In<Group>().After<ActionCastTimerSystem>();
}

} // namespace Orvane::Battle

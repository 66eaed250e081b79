/*
 * Decides which of the local player's input requests becomes the pending action, and clears the
 * way for it. Within a fixed step, movement and new requests first ask for the running action to
 * be interrupted, then one request is chosen and copied into PlayerActionRequestData. The typed
 * input requests are switched off at the end of the step, while the chosen one stays until a cast
 * begins or a knockdown drops it. The systems share no fields: they communicate by enabling and
 * disabling components, so their order in the step matters.
 */
#include "battle/client/actions/player_action_requests.h"
#include "battle/client/actions/systems/registration.h"
#include "battle/client/attack/systems/declarations.h"
#include "battle/client/input/player_input.h"
#include "battle/client/interaction/systems/declarations.h"
#include "battle/core/actions/action_components.h"
#include "battle/core/actions/interrupt_utils.h"
#include "battle/core/actions/switch_off_system.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/interaction/systems/declarations.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "rules/battle/weapon_preset.h"

namespace Orvane::Battle {

namespace {

using Rules::InterruptSourceFlags;

// Used both for interrupting and for choosing, so the two systems judge a running action by the
// same flag.
bool AcceptsReplacement(const ActionData& action) {
    return InterruptUtils::HasFlag(action.InterruptMask, InterruptSourceFlags::NewAction);
}

// A strong push of the stick breaks off whatever is sensitive to movement.
class InterruptActionByMoveSystem final : public System {
    // OnUpdate reads both as singletons, so both must exist.
    void OnCreate() override { Require<PlayerInput, InterruptForce>(); }

    void OnUpdate() override {
        const PlayerInput& input = Singleton<PlayerInput>();
        // The limit itself counts as a strong push: with a limit of 0.5, a force of 0.4 does
        // nothing and 0.5 interrupts.
        if (input.Force < Singleton<InterruptForce>().Force) {
            return;
        }
        const InterruptActionJob interrupt{InterruptSourceFlags::Move, input.Priority};
        for (const Entity player : acting) {
            interrupt.Execute(*this, player);
        }
    }

    // Only an action being prepared or cast is considered, aggro actions are left out, and a
    // player whose interrupt request is already on is not asked again.
    Query<With<PlayerControlTarget, ActionData>, AnyOf<ActionPrepareState, ActionCastState>, Without<AggroActionData>,
          Disabled<InterruptActionRequest>>
        acting{*this};
};

// A request makes room for itself, but never at the cost of an action of its own kind.
class InterruptActionByPlayerActionRequestSystem final : public System {
    void OnUpdate() override {
        for (const auto [player, action] : acting) {
            if (AcceptsReplacement(action) && WantsOtherThan(player, action.Action)) {
                SetEnabled<InterruptActionRequest>(player, true);
            }
        }
    }

    // With a skill running, another skill request alone gives false, but an attack request beside
    // it gives true.
    bool WantsOtherThan(Entity player, PlayerActions running) const {
        return (running != PlayerActions::Attack && IsEnabled<PlayerInputAttackActionRequest>(player)) ||
               (running != PlayerActions::Interact && IsEnabled<PlayerInputInteractActionRequest>(player)) ||
               (running != PlayerActions::Skill && IsEnabled<PlayerInputSkillActionRequest>(player));
    }

    Query<Entity, ActionData, With<PlayerControlTarget>, Disabled<InterruptActionRequest>> acting{*this, Required};
};

// A skill goes before an attack, and an attack before an interaction. The choice replaces one that is still pending.
class PlayerActionRequestSelectSystem final : public System {
    void OnUpdate() override {
        for (const auto [player, weapon] : requesting) {
            // With no action enabled the choice is free, and ActionData is read only when it is
            // enabled. A request of the running action's own kind passes here too if the action
            // accepts replacement: it becomes pending without having asked for an interrupt.
            if (!IsEnabled<ActionData>(player) || AcceptsReplacement(Get<ActionData>(player))) {
                SetAndEnable(player, CreateRequest(player, weapon));
            }
        }
    }

    // Call it only for an entity with at least one typed request on: the last branch takes the
    // interaction without checking. If a skill and an attack arrive in the same step, the skill is
    // returned and the attack is lost when the step ends. A skill brings its own weapon preset,
    // the others use the player's current one, and only an attack carries a priority; otherwise it
    // stays 0.
    PlayerActionRequestData CreateRequest(Entity player, Rules::WeaponPresetIndex weapon) const {
        if (IsEnabled<PlayerInputSkillActionRequest>(player)) {
            const auto& skill = Get<PlayerInputSkillActionRequest>(player);
            return {.Action = PlayerActions::Skill,
                    .SkillId = skill.SkillId,
                    .HasTarget = skill.HasTarget,
                    .Target = skill.Target,
                    .IsAiming = skill.IsAiming,
                    .Direction = skill.Direction,
                    .PresetIndex = skill.PresetIndex};
        }
        if (IsEnabled<PlayerInputAttackActionRequest>(player)) {
            const auto& attack = Get<PlayerInputAttackActionRequest>(player);
            return {.Action = PlayerActions::Attack,
                    .HasTarget = attack.HasTarget,
                    .Target = attack.Target,
                    .PresetIndex = weapon,
                    .Priority = attack.Priority};
        }
        const auto& interaction = Get<PlayerInputInteractActionRequest>(player);
        return {.Action = PlayerActions::Interact,
                .HasTarget = interaction.HasTarget,
                .Target = interaction.Target,
                .PresetIndex = weapon};
    }

    // A player who is knocked down or dead chooses nothing, and the requests of that step lapse.
    Query<Entity, Rules::WeaponPresetIndex, With<PlayerControlTarget>, Without<KnockdownTag, DeadTag>,
          AnyOf<PlayerInputSkillActionRequest, PlayerInputAttackActionRequest, PlayerInputInteractActionRequest>>
        requesting{*this, Required};
};

// What has not been taken up by the time a cast begins is forgotten.
class DisablePlayerActionRequestSystem final
    : public SwitchOffSystem<PlayerActionRequestData, With<PlayerControlTarget, ActionCastState>> {};

class DisablePlayerTypedActionRequestSystem final : public System {
    void OnUpdate() override {
        // One enabled request is enough to match, so all three are switched off without asking
        // which it was.
        for (const Entity player : requesting) {
            SetEnabled<PlayerInputAttackActionRequest>(player, false);
            SetEnabled<PlayerInputInteractActionRequest>(player, false);
            SetEnabled<PlayerInputSkillActionRequest>(player, false);
        }
    }

    Query<AnyOf<PlayerInputAttackActionRequest, PlayerInputInteractActionRequest, PlayerInputSkillActionRequest>>
        requesting{*this, Required};
};

class StopPlayerOnActionSystem final : public System {
    void OnUpdate() override {
        for (auto intent : acting) {
            // Write is called only when there is a force to clear, so a player already standing
            // still is not marked as changed.
            if (intent->Force != 0) {
                intent.Write().Force = 0;
            }
        }
    }

    Query<Writable<MoveIntent>, With<PlayerControlTarget>, AnyOf<ActionPrepareState, ActionCastState>,
          Disabled<ControlBlocker>, Without<DeadTag>>
        acting{*this, Required};
};

class ResetPlayerActionKnockdownSystem final : public System {
    void OnUpdate() override {
        // The pending request and the walk towards its target are dropped together; clearing only
        // one would leave the player walking for nothing or still holding a request. Both changes
        // are deferred to the end of the simulation.
        for (const Entity player : fallen) {
            Commands(Sync::EndOfSimulation).SetEnabled<PlayerActionRequestData>(player, false);
            Commands(Sync::EndOfSimulation).Set(player, TargetIntent{});
        }
    }

    Query<With<Self, TargetIntent, PlayerActionRequestData>, Changed<KnockdownTag>> fallen{*this, RunsOnChanges};
};

} // namespace

void AddActionSelectionSystems(SystemRegistry& systems) {
    using Step = Systems::ActionFixedStepSystemGroup;
    systems.Add<InterruptActionByMoveSystem>().In<Step>().First();
    // Placed after the attack and interaction input systems so that it sees the requests they make
    // in this step, and before the selection, which may then overwrite the pending one.
    systems.Add<InterruptActionByPlayerActionRequestSystem>()
        .In<Step>()
        .After<Systems::PlayerInputAttackActionRequestSystem>()
        .After<Systems::PlayerInputInteractActionRequestSystem>()
        .Before<PlayerActionRequestSelectSystem>()
        .Before<Systems::ResurrectInterruptSystem>();
    systems.Add<PlayerActionRequestSelectSystem>().In<Step>().Before<Systems::InterruptActionSystem>();
    // Between the two timers it sees the cast state as the prepare timer leaves it, before the
    // cast timer has run.
    systems.Add<DisablePlayerActionRequestSystem>()
        .In<Step>()
        .After<Systems::ActionPrepareTimerSystem>()
        .Before<Systems::ActionCastTimerSystem>();
    // Last, because the other systems of the step still read the typed requests.
    systems.Add<DisablePlayerTypedActionRequestSystem>().In<Step>().Last();
    systems.Add<StopPlayerOnActionSystem>().In<Step>().Last();
    systems.Add<ResetPlayerActionKnockdownSystem>();
}

} // namespace Orvane::Battle

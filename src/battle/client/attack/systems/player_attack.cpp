/*
 * Turns the attack button into an attack of the player in two stages. The first system reads the
 * button and the current AttackTarget and enables a PlayerInputAttackActionRequest, ahead of the
 * selection between requests. The second runs after that selection, reads PlayerActionRequestData
 * and drops the request, walks towards its target or creates the attack. A request that leads to a
 * walk stays enabled, so it is judged anew in each step until the target is in reach.
 */
#include "battle/client/actions/approach.h"
#include "battle/client/actions/player_action_requests.h"
#include "battle/client/actions/systems/declarations.h"
#include "battle/client/attack/distance_to_player.h"
#include "battle/client/attack/systems/registration.h"
#include "battle/client/input/player_input.h"
#include "battle/core/actions/action_components.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/attacks/combat_action_utils.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/parameters/weapon_parameters.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/weapons/attack_series.h"
#include "battle/core/weapons/weapon_in_hand.h"
#include "battle/core/world/battle_systems.h"
#include "platform/base/math/vector.h"
#include "rules/battle/weapon_preset.h"

namespace Orvane::Battle {

namespace {

// A held button asks for an attack in every step in which the player is idle, unless the stick is held too.
class PlayerInputAttackActionRequestSystem final : public System {
    void OnCreate() override { Require<PlayerAttackInput>(); }

    void OnUpdate() override {
        PlayerAttackInput& button = WriteSingleton<PlayerAttackInput>();
        if (!button.IsPressed && !button.IsPending) {
            return;
        }
        // A pending press counts once. It is cleared before the checks below, so a press that
        // loses to the stick is not kept for later.
        button.IsPending = false;
        const auto* stick = FindSingleton<PlayerInput>();
        // Equal priorities let the attack through: button 2 against stick 2 goes on, button 1
        // against stick 2 stops. Without a PlayerInput singleton nothing is requested.
        if (!stick || button.Priority < stick->Priority) {
            return;
        }
        for (const auto [player, target] : idle) {
            SetAndEnable(player, PlayerInputAttackActionRequest{target.HasTarget, target.Value, button.Priority});
        }
    }

    // All of the disabled components have to be off, so a held button does not overwrite a request
    // that is still on its way.
    Query<Entity, AttackTarget, Without<DeadTag, KnockdownTag>,
          Disabled<ActionPrepareState, ActionCastState, AttackCooldown, PlayerInputAttackActionRequest,
                   PlayerActionRequestData, ActionRequest>>
        idle{*this};
};

// Walks into range and attacks. All of it goes through the end of the simulation, so an attack starts a frame later.
class PlayerRequestAttackActionSystem final : public System {
    static constexpr float StoppingDistance = 0.1f;

    void OnUpdate() override {
        for (const auto [player, request] : requesting) {
            if (request.Action != PlayerActions::Attack) {
                continue;
            }
            // The refusal comes first because the reach check reads DistanceToPlayer from the
            // target, which has to be a unit for that. A request without a target skips the walk
            // and attacks on the spot.
            if (IsRefused(player, request)) {
                Drop(player);
            } else if (request.HasTarget && !IsWithinReach(player, request.Target)) {
                WalkTo(player, request.Target);
            } else {
                Attack(player, request);
            }
        }
    }

    bool IsRefused(Entity player, const PlayerActionRequestData& request) const {
        // Has asks whether the target carries the component at all, which is how a unit is told
        // here; IsEnabled below asks whether the player's own blocker is on. A request made with
        // another weapon preset is refused too.
        const bool isTargetNoUnit = request.HasTarget && !Has<AttackBlocker>(request.Target);
        return IsEnabled<AttackBlocker>(player) || request.PresetIndex != Get<Rules::WeaponPresetIndex>(player) ||
               IsEnabled<AttackCastRequest>(player) || isTargetNoUnit;
    }

    bool IsWithinReach(Entity player, Entity target) const {
        // Both sides are squared: a weapon distance of 3 gives 9, and a target 2.9 away gives
        // 8.41, which is in reach.
        return Get<DistanceToPlayer>(target).Value < WeaponInHand(*this, player).DistanceSq &&
               Get<AttackTarget>(player).HasVision;
    }

    // The dead are never in sight again, so a walk to one of them would have no end.
    void WalkTo(Entity player, Entity target) {
        const Vector3& destination = Get<LocalTransform>(target).Position;
        if (Get<MoveIntent>(player).Force > 0 || Has<DeadTag>(target)) {
            Drop(player);
        } else if (const auto walk = Approach::NewWalk(Get<TargetIntent>(player), destination, StoppingDistance)) {
            // The request stays enabled, unlike in Drop and Attack, so the next step can measure
            // the reach again.
            Commands(Sync::EndOfSimulation).Set(player, *walk);
        }
    }

    void Attack(Entity player, const PlayerActionRequestData& request) {
        CommandBuffer& commands = Commands(Sync::EndOfSimulation);
        // The walk is stopped even if the cooldown then holds the attack back.
        if (Get<TargetIntent>(player).Force > 0) {
            commands.Set(player, TargetIntent{});
        }
        // The request stays enabled through the cooldown, so the attack can follow in a later step
        // without a new press.
        if (IsEnabled<AttackCooldown>(player)) {
            return;
        }
        const AttackOrder order{.StartTime = ElapsedTime(),
                                .HasTarget = request.HasTarget,
                                .Target = request.Target,
                                .SeriesAttackType = Get<AttackSeries>(player).AttackSeriesType,
                                .Priority = request.Priority};
        CombatActionUtils::CreateAttackRequest(commands, player, Get<WeaponAttackTimeParameters>(player),
                                               Get<AttackSpeedParameter>(player), order);
        // The request is spent in the same buffer that creates the attack, so both take effect
        // together.
        commands.SetEnabled<PlayerActionRequestData>(player, false);
    }

    // Clears the walk together with the request, or the player would go on towards a target that
    // no request asks for.
    void Drop(Entity player) {
        CommandBuffer& commands = Commands(Sync::EndOfSimulation);
        commands.Set(player, TargetIntent{});
        commands.SetEnabled<PlayerActionRequestData>(player, false);
    }

    Query<Entity, PlayerActionRequestData, With<PlayerControlTarget, AttackTarget>, Disabled<AttackActionParameters>>
        requesting{*this, Required};
};

} // namespace

void AddPlayerAttackSystems(SystemRegistry& systems) {
    using Step = Systems::ActionFixedStepSystemGroup;
    systems.Add<PlayerInputAttackActionRequestSystem>().In<Step>().Before<Systems::PlayerActionRequestSelectSystem>();
    systems.Add<PlayerRequestAttackActionSystem>()
        .In<Step>()
        .After<Systems::PlayerActionRequestSelectSystem>()
        .After<Systems::InterruptActionSystem>()
        .Before<Systems::ActionPrepareSystem>();
}

} // namespace Orvane::Battle

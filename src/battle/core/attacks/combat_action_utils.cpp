/*
 * Turns an attack order and a weapon's times into the components that start an attack, and works
 * out the pause that follows its hit. The first function writes through the command buffer alone,
 * so nothing changes on the attacker until the buffer is played back. The second only computes a
 * value, which the caller sets on the unit.
 */
#include "battle/core/attacks/combat_action_utils.h"

#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/parameters/weapon_parameters.h"

namespace Orvane::Battle::CombatActionUtils {

void CreateAttackRequest(Ecs::CommandBuffer& commands, Ecs::Entity attacker, const WeaponAttackTimeParameters& times,
                         const AttackSpeedParameter& attackSpeed, const AttackOrder& order) {
    // The speed must not be zero. At a speed of 2 the scale is 0.5, and a prepare time of 0.4
    // becomes 0.2.
    const float scale = 1 / attackSpeed.Value;
    const ActionRequest request{
        .Action = PlayerActions::Attack,
        .InterruptMask = static_cast<std::uint32_t>(AttackInterruptSources),
        .StartTime = order.StartTime,
        .PrepareDuration = times.PrepareTime * scale,
        .CastDuration = times.CastTime * scale,
        .EndDuration = times.EndTime * scale,
        .GapDuration = times.GapTime * scale,
        .CanTransitToNextAttack = times.CanTransitToNextAttack,
        .Priority = order.Priority,
    };
    commands.SetAndEnable(attacker, request);
    commands.SetAndEnable(attacker, AttackActionParameters{order.SeriesAttackType});
    commands.SetAndEnable(attacker, ActionTarget{.HasTarget = order.HasTarget, .Target = order.Target});
}

AttackCooldownRequest CreateCooldown(const ActionData& action, const ActionCastState& cast, float transitionTime) {
    const auto castEnd = static_cast<float>(cast.EndTime);
    // With a cast of 0.2 that ends at 10, a gap of 0.3, an end of 0.5 and a transition of 0.1,
    // this branch pauses from 10.1 to 10.9, and the other from 9.8 to 10.8.
    if (action.CanTransitToNextAttack) {
        return {castEnd + transitionTime, action.GapDuration + action.EndDuration};
    }
    return {castEnd - action.CastDuration, action.GapDuration + (action.EndDuration + action.CastDuration)};
}

} // namespace Orvane::Battle::CombatActionUtils

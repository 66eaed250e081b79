#pragma once

#include "battle/core/actions/action_components.h"
#include "battle/core/attacks/attack_components.h"
#include "platform/ecs/command_buffer.h"
#include "rules/battle/interrupt_source_flags.h"

namespace Orvane::Battle {

struct AttackSpeedParameter;
struct WeaponAttackTimeParameters;

// Which attack of its series a requester wants made, at whom and when.
struct AttackOrder {
    double StartTime = 0;
    bool HasTarget = false;
    Ecs::Entity Target;
    Rules::SeriesAttackType SeriesAttackType{};
    int Priority = 0;
};

namespace CombatActionUtils {

inline constexpr Rules::InterruptSourceFlags AttackInterruptSources = [] {
    using enum Rules::InterruptSourceFlags;
    return Move | AttackBlocker | Knockdown | Dead | WeaponChange | NewAction;
}();

// All four times are divided by the attack speed. Issue no attack while the unit's AttackCooldown is on.
void CreateAttackRequest(Ecs::CommandBuffer& commands, Ecs::Entity attacker, const WeaponAttackTimeParameters& times,
                         const AttackSpeedParameter& attackSpeed, const AttackOrder& order);

// The pause that a hit owes. An attack that can lead into the next one leaves `transitionTime` after its cast free.
AttackCooldownRequest CreateCooldown(const ActionData& action, const ActionCastState& cast, float transitionTime);

constexpr float GetAnimationTime(const ActionRequest& request) {
    return request.PrepareDuration + request.CastDuration + request.EndDuration;
}

} // namespace CombatActionUtils

} // namespace Orvane::Battle

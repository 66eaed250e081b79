#pragma once

#include "platform/ecs/component.h"
#include "rules/battle/attack_series.h"

namespace Orvane::Battle {

// Which attack of the series the current action is; enabled from the request until the prepare phase is over.
struct AttackActionParameters {
    static constexpr auto Traits = Ecs::Enableable;
    Rules::SeriesAttackType SeriesAttackType{};
};

// Enabled while an attack prepares and has not hit yet.
struct AttackCastRequest {
    static constexpr auto Traits = Ecs::Enableable;
};

// Enabled for the rest of the fixed step in which the attack struck, whether or not it had a target.
struct AttackCastComplete {
    static constexpr auto Traits = Ecs::Enableable;
};

// Enabled by a hit that reached its target, until the weapon's effect chains are started.
struct AttackAdditionalEffectRequestTag {
    static constexpr auto Traits = Ecs::Enableable;
    bool IsCrit = false;
};

// Whom the local player's targeting has picked.
struct AttackTarget {
    bool HasTarget = false;
    Ecs::Entity Value;
    bool HasVision = false;

    bool operator==(const AttackTarget&) const = default;
};

// A cooldown that starts at StartTime on the fixed-step clock, unless the next attack of the series comes first.
struct AttackCooldownRequest {
    static constexpr auto Traits = Ecs::Enableable;
    float StartTime = 0;
    float Cooldown = 0;
};

// While this is enabled no attack is issued, and one that was under way does not hit.
struct AttackCooldown {
    static constexpr auto Traits = Ecs::Enableable;
    double Start = 0;
    double End = 0;
};

} // namespace Orvane::Battle

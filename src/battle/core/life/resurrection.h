#pragma once

#include "core/ids/ids.h"
#include "platform/ecs/component.h"

namespace Orvane::Battle {

// Raises a unit that is knocked down. Only a paid request also raises one that is dead, and restores all its health.
struct ResurrectRequest {
    static constexpr auto Traits = Ecs::Enableable;

    Ecs::Entity Target;
    bool IsPaid = false;
    // Started on the unit; 0 is none.
    Core::EffectChainId ResurrectEffect;
};

// The last resurrection was paid for.
struct PaidResurrectionTag {
    static constexpr auto Traits = Ecs::Enableable;
};

// The heal that restores the unit is still to be requested.
struct ResurrectRestoreParamTag {
    static constexpr auto Traits = Ecs::Enableable;
};

// The unit is alive again but its heal has not arrived, so its health of 0 must not fell it.
struct ResurrectedTag {
    static constexpr auto Traits = Ecs::Enableable;
};

// On the player who is raising another.
struct ResurrectInteractionData {
    bool InProgress = false;
    // The knockdown, not the fallen unit.
    Ecs::Entity Target;
};

} // namespace Orvane::Battle

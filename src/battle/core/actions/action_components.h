#pragma once

#include <cstdint>

#include "platform/base/math/vector.h"
#include "platform/ecs/component.h"

// Every timed deed of a unit goes the same way: requested, prepared, cast, finished. A unit that can act has all of
// these components from its creation, and they are all switched off while it is idle.
namespace Orvane::Battle {

enum class PlayerActions : std::uint8_t { Attack, Skill, Interact };

// Starts an action in the next fixed step. To replace a running one, raise an InterruptActionRequest with it.
struct ActionRequest {
    static constexpr auto Traits = Ecs::Enableable;

    PlayerActions Action = PlayerActions::Attack;
    // The InterruptSourceFlags that may end the action.
    std::uint32_t InterruptMask = 0;
    double StartTime = 0;
    float PrepareDuration = 0;
    float CastDuration = 0;
    // These three time the next attack; the unit is free as soon as the cast is over.
    float EndDuration = 0;
    float GapDuration = 0;
    bool CanTransitToNextAttack = false;
    // A source of interrupts ends only the actions whose priority is not above its own.
    int Priority = 0;
};

// On exactly while an action runs.
struct ActionData {
    static constexpr auto Traits = Ecs::Enableable;

    PlayerActions Action = PlayerActions::Attack;
    std::uint32_t InterruptMask = 0;
    float PrepareDuration = 0;
    float CastDuration = 0;
    float EndDuration = 0;
    float GapDuration = 0;
    bool CanTransitToNextAttack = false;
    int Priority = 0;
};

// The two phases. Their times are on the clock of the fixed step.
struct ActionPrepareState {
    static constexpr auto Traits = Ecs::Enableable;
    double EndTime = 0;
};

struct ActionCastState {
    static constexpr auto Traits = Ecs::Enableable;
    double EndTime = 0;
};

// What the action is aimed at. It stays on until the step after the one in which the action ended.
struct ActionTarget {
    static constexpr auto Traits = Ecs::Enableable;

    bool HasTarget = false;
    Ecs::Entity Target;
    // Face Direction rather than Target.
    bool UseDirection = false;
    Vector3 Direction;
    Vector3 TargetPosition;
};

// Ends the running action in this fixed step, and is switched off at the end of it.
struct InterruptActionRequest {
    static constexpr auto Traits = Ecs::Enableable;
    // Always 0: it only gives the relay something to carry.
    int value = 0;
};

} // namespace Orvane::Battle

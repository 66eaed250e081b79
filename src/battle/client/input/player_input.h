#pragma once

#include "core/ids/ids.h"
#include "platform/base/math/vector.h"

namespace Orvane::Battle {

// The singletons through which the player's fingers reach the systems.

struct PlayerInput {
    // A unit vector, or zero.
    Vector2 MoveDirection;
    // The deflection of the stick, from 0 to 1.
    float Force = 0;
    // The frame in which Force last changed; 0 while the stick is released.
    int Priority = 0;
};

struct PlayerAttackInput {
    bool IsPressed = false;
    // A press that no fixed step has seen yet, so that the shortest tap still attacks.
    bool IsPending = false;
    int Priority = 0;
};

// The deflection from which the stick interrupts an action.
struct InterruptForce {
    float Force = 0;
};

// The screens create and write the rest, and the systems clear them.

struct PlayerSkillCastInput {
    bool IsActive = false;
    Core::SkillId SkillId;
    bool IsAiming = false;
    Vector2 Direction;
};

// Only the presentation reads this one.
struct PlayerSkillAimInput {
    Core::SkillId SkillId;
    bool IsPressed = false;
    bool IsCanceled = false;
    bool IsAiming = false;
    Vector2 Direction;
};

struct PlayerInteractInput {
    bool IsPressed = false;
};

struct PlayerExitLocationInput {
    bool IsExit = false;
};

struct PlayerClassChangeInput {
    bool IsChanged = false;
};

} // namespace Orvane::Battle

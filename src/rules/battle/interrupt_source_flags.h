/*
 * Names the events that can interrupt an action as bits of one mask, so that a configuration can
 * combine them.
 */
#pragma once

#include "platform/base/types/fields.h"

namespace Orvane::Rules {

// What may end an action before its time.
enum class InterruptSourceFlags {
    // Each value must stay a power of two of its own, or combinations could not be told apart.
    Move = 1,
    AttackBlocker = 2,
    Knockdown = 4,
    Dead = 8,
    WeaponChange = 16,
    Damage = 32,
    Distance = 64,
    NewAction = 128,
    SkillBlocker = 256,
};
ORVANE_FLAGS(InterruptSourceFlags, Move, AttackBlocker, Knockdown, Dead, WeaponChange, Damage, Distance, NewAction,
             SkillBlocker)

constexpr InterruptSourceFlags operator|(InterruptSourceFlags left, InterruptSourceFlags right) {
    // A scoped enum has no built-in |, so the values go through int: Move | Dead is 1 | 8 = 9.
    return static_cast<InterruptSourceFlags>(static_cast<int>(left) | static_cast<int>(right));
}

} // namespace Orvane::Rules

#pragma once

#include <cstdint>

#include "platform/ecs/component.h"

// A knockdown is an entity of its own, shared through the relay, so that every member can show it and work on it.
// Its BattleObjectId is that of the fallen unit.
namespace Orvane::Battle {

enum class KnockdownStateType : std::int32_t { Knocked, Resurrecting, End };

struct KnockdownTarget {
    Ecs::Entity Entity;
};

// In server time. While somebody is raising the unit the countdown is paused.
struct KnockdownTime {
    double Start = 0;
    double End = 0;
    bool IsResurrecting = false;
    double PauseStart = 0;
    double PauseEnd = 0;

    bool operator==(const KnockdownTime&) const = default;
};

struct KnockdownState {
    KnockdownStateType State = KnockdownStateType::Knocked;
};

// The knockdown is new. Exactly one run of KnockdownInitSystemGroup sees this.
struct KnockdownRequest {};

} // namespace Orvane::Battle

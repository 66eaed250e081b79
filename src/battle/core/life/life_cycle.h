#pragma once

#include <cstdint>

namespace Orvane::Battle {

enum class LifeCycleType : std::uint8_t { Alive, Knockdown, Dead };

// Only the member that simulates the unit changes it; the others receive it.
struct LifeCycleState {
    LifeCycleType Value = LifeCycleType::Alive;

    bool operator==(const LifeCycleState&) const = default;
};

// These two follow LifeCycleState at the end of the simulation of the frame in which it changed.
struct KnockdownTag {};
struct DeadTag {};

// The unit was dead already when it was spawned.
struct SpawnedDeadTag {};

// The unit is knocked down instead of dying, as long as another player is standing.
struct KnockdownableTag {};

} // namespace Orvane::Battle

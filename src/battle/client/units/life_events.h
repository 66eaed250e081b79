#pragma once

#include "core/container/data.h"
#include "state/player/player_state.h"

namespace Orvane::Battle {

// What the presentation tells a unit's group of its life.

class Dead final : public Data {
public:
    explicit Dead(bool wasDead = false) : WasDead(wasDead) {}

    // It was spawned dead.
    const bool WasDead;
};

class Knockdown final : public Data {};

// Takes both of those out of the group.
struct Resurrect : Event {};

// Sent to the battle group for the local player.
struct PlayerRuntimeLifeStatusChanged : Event {
    State::LifeStatus Status = State::LifeStatus::Alive;
};

} // namespace Orvane::Battle

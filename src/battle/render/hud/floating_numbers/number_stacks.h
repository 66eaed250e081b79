#pragma once

#include <array>

#include "platform/ecs/entity.h"

namespace Orvane::Battle {

// Numbers that pop up over one unit in quick succession stand one row above the other, so that two blows of the same
// size read as two numbers and not as one. A unit's stack starts again at the bottom row once its last number has had
// the time to rise clear, and after its highest row. Keeps a fixed number of units and allocates nothing; when more
// units than that are struck at once, the one struck longest ago gives up its place.
class NumberStacks {
public:
    static constexpr int Capacity = 32;

    // The row of a number that pops up over the unit now: 0 is the lowest.
    int Take(Ecs::Entity unit, float now);

    // How long a number holds its row against the next one over the same unit, in seconds.
    float HoldTime = 0.5f;
    int Rows = 4;

private:
    struct Stack {
        Ecs::Entity Unit;
        float LastAt = 0;
        int Row = 0;
    };

    std::array<Stack, Capacity> stacks{};
};

} // namespace Orvane::Battle

/*
 * Finds a unit's slot in a fixed table by a linear search and moves its row on, or gives a new
 * unit the slot used longest ago.
 */
#include "battle/render/hud/floating_numbers/number_stacks.h"

namespace Orvane::Battle {

int NumberStacks::Take(Ecs::Entity unit, float now) {
    Stack* oldest = &stacks.front();
    for (Stack& stack : stacks) {
        if (stack.Unit == unit) {
            const bool isRising = now - stack.LastAt < HoldTime;
            // With the defaults, numbers at 0, 0.3 and 0.6 s take rows 0, 1 and 2: the hold runs
            // from the last number, not the first.
            stack.Row = isRising && Rows > 0 ? (stack.Row + 1) % Rows : 0;
            stack.LastAt = now;
            return stack.Row;
        }
        if (stack.Unit.IsNull() || stack.LastAt < oldest->LastAt) {
            oldest = &stack;
        }
        if (stack.Unit.IsNull()) {
            // Slots fill from the front and are not emptied again, so nothing lies beyond the
            // first null one.
            break;
        }
    }
    *oldest = {.Unit = unit, .LastAt = now, .Row = 0};
    return 0;
}

} // namespace Orvane::Battle

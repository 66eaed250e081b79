#pragma once

namespace Orvane::Battle {

// Whether the unit's AI is after somebody. The other members receive it.
struct UnitAggroState {
    bool HasTarget = false;

    bool operator==(const UnitAggroState&) const = default;
};

} // namespace Orvane::Battle

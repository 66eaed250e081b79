#pragma once

namespace Orvane::Battle {

// A singleton: every unit whose AI is created from then on chases this much further.
struct AIExtendedDistance {
    float ChaseDistance = 0;
};

} // namespace Orvane::Battle

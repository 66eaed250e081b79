#pragma once

#include <limits>

namespace Orvane::Battle {

// On whatever wants to know. It is refreshed ten times a second, in RareUpdateDistanceGroup.
struct DistanceToPlayer {
    static constexpr float Far = std::numeric_limits<float>::max();

    // Squared.
    float Value = 0;
};

} // namespace Orvane::Battle

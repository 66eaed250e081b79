#pragma once

#include <cstdint>

namespace Orvane::Model {

// Also a singleton of the battle world, and travels as it is.
struct LocationOpponentsProgress {
    // The kills that complete the location. More may happen.
    std::uint16_t OpponentsTotal = 0;
    std::uint16_t OpponentsKilled = 0;

    bool operator==(const LocationOpponentsProgress&) const = default;
};

inline namespace LocationProgressStateUtility {

// Also when there are none to kill.
constexpr bool IsKilledAllOpponents(const LocationOpponentsProgress& progress) {
    return progress.OpponentsKilled >= progress.OpponentsTotal;
}

} // namespace LocationProgressStateUtility

} // namespace Orvane::Model

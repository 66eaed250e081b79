#pragma once

#include <cstdint>

namespace Orvane::Battle {

// On players and their allies: the damage that they give and take is scaled by the level of the opponent.
struct LocationAutoBalance {
    // Added to the level of every opponent.
    std::uint16_t AdditionalOpponentLevel = 0;
    std::uint16_t LocationRank = 0;
    std::uint8_t LocationTier = 0;

    bool operator==(const LocationAutoBalance&) const = default;
};

} // namespace Orvane::Battle

#pragma once

#include <cstdint>

namespace Orvane::Battle {

// A singleton while the location is being rebuilt. The initialization systems see each step for one frame.
struct ResetLocationRequest {
    static constexpr std::uint16_t Despawn = 0;
    static constexpr std::uint16_t CreateRooms = 1;
    static constexpr std::uint16_t Respawn = 3;
    // Never stored: the request is destroyed instead.
    static constexpr std::uint16_t Complete = 4;

    std::uint16_t State = Despawn;
};

} // namespace Orvane::Battle

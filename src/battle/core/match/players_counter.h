#pragma once

namespace Orvane::Battle {

// A singleton: the players in the battle, allies aside.
struct PlayersCounter {
    int Count = 0;
    // Those who are neither knocked down nor dead.
    int AliveCount = 0;

    bool operator==(const PlayersCounter&) const = default;
};

} // namespace Orvane::Battle

#pragma once

namespace Orvane::Battle {

// A singleton: the time that all members of the battle agree on, in seconds. In local play it is the game time.
struct ServerTimeProvider {
    // As the relay last reported it.
    double Time = 0;
    // The same, run on by the frames since. The next report may set it back.
    double SmoothTime = 0;
};

} // namespace Orvane::Battle

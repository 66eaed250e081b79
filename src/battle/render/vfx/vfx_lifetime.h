#pragma once

namespace Orvane::Battle {

// The timing of the battle effect that a visual shows, in seconds.
struct VFXLifetimeParameters {
    float timeLeft = 0;
    float timeTillNextTick = 0;
    float tickPeriod = 0;
    int tickLeft = 0;
};

} // namespace Orvane::Battle

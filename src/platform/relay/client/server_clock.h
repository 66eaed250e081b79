#pragma once

#include <algorithm>

#include "platform/relay/protocol/outlet.h"

namespace Orvane::Ostrel {

// The client's estimate of the room's clock: 0 until the first reading arrives, and never going back after that.
class ServerClock {
public:
    void Adjust(const RoomClock& reading, std::chrono::milliseconds travelTime) {
        if (reading.IsHeld) {
            latest = isHeld ? std::max(latest, reading.Milliseconds) : reading.Milliseconds;
            isHeld = true;
        } else if (!isHeld) {
            lastReading = reading.Milliseconds;
            lastReadingTaken = SteadyClock::now() - travelTime;
        }
    }

    std::uint64_t Read() {
        if (lastReading != 0 && !isHeld) {
            const auto age =
                std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - lastReadingTaken);
            latest = std::max(latest, lastReading + age.count());
        }
        return latest;
    }

private:
    std::uint64_t lastReading = 0;
    SteadyClock::time_point lastReadingTaken;
    std::uint64_t latest = 0;
    bool isHeld = false;
};

} // namespace Orvane::Ostrel

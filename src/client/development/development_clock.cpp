#include "client/development/development_clock.h"

#include "platform/base/log.h"
#include "platform/base/math/scalar.h"
#include "state/time/player_time_state.h"

namespace Orvane::Client::Development {

void DevelopmentClock::ToTheDayStart() {
    const DateTime target = timeProvider->NextDayStart().AddSeconds(-SecondsBeforeTheDayStart);
    const int seconds = FloorToInt((target - timeProvider->Current()).TotalSeconds());
    if (seconds <= 0) {
        return;
    }
    store->Dispatch(State::PlayerTimerOffsetChangedEvent{.Delta = seconds});
    Log::Info("The player's clock is moved on by {0} s, to {1} s before the day start", seconds,
              SecondsBeforeTheDayStart);
}

} // namespace Orvane::Client::Development

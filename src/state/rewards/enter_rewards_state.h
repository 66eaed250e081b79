#pragma once

#include "core/store/event_source.h"
#include "platform/base/time/date_time.h"

namespace Orvane::State {

// How far the player has come in the week of daily rewards.
struct EnterRewardsState final : IStoredState {
    DateTime CollectedTime; // of the last reward
    int Version = 0;        // of the configuration that Day counts in
    int Day = 0;            // the rewards collected

    ORVANE_FIELDS(CollectedTime, Version, Day)
};

struct EnterRewardCollectedEvent : StoredEventSource<EnterRewardsState> {
    DateTime CollectedTime;
    int Version = 0;
    int Day = 0;

    ORVANE_FIELDS(CollectedTime, Version, Day)

    void ApplyTo(EnterRewardsState& state) const {
        state.CollectedTime = CollectedTime;
        state.Version = Version;
        state.Day = Day;
    }
};

} // namespace Orvane::State

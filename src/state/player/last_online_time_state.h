/*
 * Keeps the time the player was last online, replaced whole by its event.
 */
#pragma once

#include "core/store/event_source.h"
#include "platform/base/time/date_time.h"

namespace Orvane::State {

struct LastOnlineTimeState final : IObservableStoredState {
    DateTime LastOnlineTime;

    ORVANE_FIELDS(LastOnlineTime)
};

// The times are not compared, so an earlier value also replaces a later one.
struct LastOnlineTimeChangedEvent : StoredEventSource<LastOnlineTimeState> {
    DateTime Value;

    ORVANE_FIELDS(Value)

    void ApplyTo(LastOnlineTimeState& state) const { state.LastOnlineTime = Value; }
};

} // namespace Orvane::State

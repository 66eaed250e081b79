#pragma once

#include "core/store/event_source.h"
#include "platform/base/time/date_time.h"

namespace Orvane::State {

// Keys that come back by themselves. A new state has been regenerating since year 1, and so is full.
struct EnergyState final : IStoredState {
    DateTime LastRestoreTime;
    int Keys = 0; // as of that time

    ORVANE_FIELDS(LastRestoreTime, Keys)
};

struct EnergyKeysChangedEvent : StoredEventSource<EnergyState> {
    int Delta = 0;

    ORVANE_FIELDS(Delta)

    void ApplyTo(EnergyState& state) const { state.Keys += Delta; }
};

struct EnergyLastRestoreTimeChangedEvent : StoredEventSource<EnergyState> {
    DateTime Value;

    ORVANE_FIELDS(Value)

    void ApplyTo(EnergyState& state) const { state.LastRestoreTime = Value; }
};

// `secondsToRestore` is the time that one key takes. A negative maximum, or a time that is no number, throws
// ArgumentException.
namespace EnergyStateUtils {

int GetTotalKeys(const EnergyState& state, DateTime now, float secondsToRestore, int maxKeys);
TimeSpan GetTimeToNextKey(const EnergyState& state, DateTime now, float secondsToRestore);
// Means nothing once the keys are at their maximum.
TimeSpan GetTimeToAllKeys(const EnergyState& state, DateTime now, float secondsToRestore, int maxKeys);
// The LastRestoreTime to store when keys are spent now, so that the progress toward the next key carries over.
DateTime CalculateRestoreTime(const EnergyState& state, DateTime now, float secondsToRestore, int maxKeys);

} // namespace EnergyStateUtils

} // namespace Orvane::State

#include "state/energy/energy_state.h"

#include "platform/base/exception.h"
#include "platform/base/math/scalar.h"

namespace Orvane::State::EnergyStateUtils {
namespace {

TimeSpan ToWholeMilliseconds(double seconds) {
    if (std::isnan(seconds)) {
        throw ArgumentException("The time to restore a key is not a number");
    }
    return TimeSpan::FromMilliseconds(TruncateToInt<std::int64_t>(RoundHalfAwayFromZero(seconds * 1000)));
}

double ElapsedSeconds(const EnergyState& state, DateTime now) {
    return (now - state.LastRestoreTime).TotalSeconds();
}

} // namespace

int GetTotalKeys(const EnergyState& state, DateTime now, float secondsToRestore, int maxKeys) {
    if (maxKeys < 0) {
        throw ArgumentException("The maximum of keys cannot be {0}", maxKeys);
    }
    // The backend counts the same keys, so the narrowing and the value for infinity are its own.
    const auto intervals = static_cast<float>(ElapsedSeconds(state, now) / secondsToRestore);
    const int restored = intervals == Infinity ? std::numeric_limits<int>::min() : FloorToInt(intervals);
    // Summed wide, so that a count taken at the first or the last date does not wrap before it is clamped.
    const std::int64_t held = static_cast<std::int64_t>(state.Keys) + restored;
    return static_cast<int>(Clamp<std::int64_t>(held, 0, maxKeys));
}

TimeSpan GetTimeToNextKey(const EnergyState& state, DateTime now, float secondsToRestore) {
    return ToWholeMilliseconds(secondsToRestore - std::fmod(ElapsedSeconds(state, now), secondsToRestore));
}

TimeSpan GetTimeToAllKeys(const EnergyState& state, DateTime now, float secondsToRestore, int maxKeys) {
    const int keysAfterNext = maxKeys - GetTotalKeys(state, now, secondsToRestore, maxKeys) - 1;
    return GetTimeToNextKey(state, now, secondsToRestore) +
           ToWholeMilliseconds(static_cast<float>(keysAfterNext) * secondsToRestore);
}

DateTime CalculateRestoreTime(const EnergyState& state, DateTime now, float secondsToRestore, int maxKeys) {
    if (GetTotalKeys(state, now, secondsToRestore, maxKeys) >= maxKeys) {
        return now;
    }
    return now + (GetTimeToNextKey(state, now, secondsToRestore) - ToWholeMilliseconds(secondsToRestore));
}

} // namespace Orvane::State::EnergyStateUtils

/*
 * Joins the energy state, the clock and the registry's singleton entry, and leaves the arithmetic
 * to State::EnergyStateUtils. Nothing is cached or changed here: every function works out its
 * answer from its arguments, so the same stored state gives other results as time passes.
 */
#include "client/energy_keys/energy_keys_utils.h"

namespace Orvane::Client::EnergyKeys::EnergyKeysUtils {

namespace Utils = State::EnergyStateUtils;

int GetTotalKeys(const Snapshot<State::EnergyState>& energy, const Core::ITimeProvider& time,
                 const Rules::EnergyKeysRegistry& registry) {
    // The dereferenced state and the DateTime select the other overload, so this does not call
    // itself.
    return GetTotalKeys(*energy, time.Current(), registry);
}

int GetTotalKeys(const State::EnergyState& energy, DateTime now, const Rules::EnergyKeysRegistry& registry) {
    const Rules::EnergyKeysEntry& entry = registry.GetSingleton();
    return Utils::GetTotalKeys(energy, now, entry.SecondsToRestoreKey, entry.MaxKeys);
}

TimeSpan GetTimeToNextKey(const Snapshot<State::EnergyState>& energy, DateTime now,
                          const Rules::EnergyKeysRegistry& registry) {
    // The maximum is not passed, so the result does not tell whether the keys are full; a caller
    // compares the count with MaxKeys itself, as the preview does.
    return Utils::GetTimeToNextKey(*energy, now, registry.GetSingleton().SecondsToRestoreKey);
}

TimeSpan GetTimeToAllKeys(const Snapshot<State::EnergyState>& energy, DateTime now,
                          const Rules::EnergyKeysRegistry& registry) {
    const Rules::EnergyKeysEntry& entry = registry.GetSingleton();
    return Utils::GetTimeToAllKeys(*energy, now, entry.SecondsToRestoreKey, entry.MaxKeys);
}

DateTime CalculateRestoreTime(const Snapshot<State::EnergyState>& energy, const Core::ITimeProvider& time,
                              const Rules::EnergyKeysRegistry& registry) {
    const Rules::EnergyKeysEntry& entry = registry.GetSingleton();
    return Utils::CalculateRestoreTime(*energy, time.Current(), entry.SecondsToRestoreKey, entry.MaxKeys);
}

bool IsEnoughKeys(const State::EnergyState& energy, const Core::ITimeProvider& time,
                  const Rules::EnergyKeysRegistry& registry, int price) {
    // A price equal to the count is enough: 3 keys pay a price of 3, not of 4.
    return GetTotalKeys(energy, time.Current(), registry) >= price;
}

} // namespace Orvane::Client::EnergyKeys::EnergyKeysUtils

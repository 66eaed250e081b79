#pragma once

#include "core/store/state.h"
#include "core/time/time_provider_interface.h"
#include "rules/locations/final_container_registries.h"
#include "state/energy/energy_state.h"

namespace Orvane::Client::EnergyKeys {

// The keys that the player holds now, from the stored count and the time since it was taken. Each call reads the
// "energy" entry afresh.
namespace EnergyKeysUtils {

int GetTotalKeys(const Snapshot<State::EnergyState>& energy, const Core::ITimeProvider& time,
                 const Rules::EnergyKeysRegistry& registry);
int GetTotalKeys(const State::EnergyState& energy, DateTime now, const Rules::EnergyKeysRegistry& registry);
TimeSpan GetTimeToNextKey(const Snapshot<State::EnergyState>& energy, DateTime now,
                          const Rules::EnergyKeysRegistry& registry);
TimeSpan GetTimeToAllKeys(const Snapshot<State::EnergyState>& energy, DateTime now,
                          const Rules::EnergyKeysRegistry& registry);
// The LastRestoreTime to store with keys spent now.
DateTime CalculateRestoreTime(const Snapshot<State::EnergyState>& energy, const Core::ITimeProvider& time,
                              const Rules::EnergyKeysRegistry& registry);
bool IsEnoughKeys(const State::EnergyState& energy, const Core::ITimeProvider& time,
                  const Rules::EnergyKeysRegistry& registry, int price);

} // namespace EnergyKeysUtils

} // namespace Orvane::Client::EnergyKeys

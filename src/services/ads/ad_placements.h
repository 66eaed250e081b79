#pragma once

#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/ads/ads_runtime_state.h"
#include "rules/shop/config/ads_registries.h"
#include "state/rewards/ads_state.h"

namespace Orvane::Services {

// The daily limits and cooldowns of the placements, worked out from their stored usage. A short-lived view.
struct AdPlacements {
    // Brings every placement into the runtime state, and resets the counts of past days.
    StoreEvents GetStartEvents() const;
    // Counts a show that has just ended, against today's limit.
    StoreEvents GetShowEvents(Core::AdConfigId id) const;
    // Once that show is stored.
    Model::UpdateAdPlacementStateEvent GetStateAfterShow(Core::AdConfigId id) const;

    // Whether a placement that is cooling down or used up may be shown again.
    bool HasRecovered(Core::AdConfigId id, Model::AdPlacementState state) const;
    // How long it may be left alone.
    TimeSpan GetNextUpdateTime(Core::AdConfigId id, Model::AdPlacementState state) const;

    const Rules::AdsConfigRegistry& Configs;
    const State::AdsState& Usage;
    const Core::ITimeProvider& Time;

private:
    bool IsLimitReached(Core::AdConfigId id) const;
    bool IsUsageOfPastDay(Core::AdConfigId id) const;
    DateTime GetEndOfPause(Core::AdConfigId id) const;
    DateTime GetAdCooldownEndTime(Core::AdConfigId id) const;
};

} // namespace Orvane::Services

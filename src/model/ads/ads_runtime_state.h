/*
 * Holds the ad provider's state and that of each placement, changed by two events: one sets the
 * provider's state, the other a single entry of the map. Until the first event the provider counts
 * as disabled and no placement has an entry.
 */
#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/time/date_time.h"

namespace Orvane::Model {

enum class AdProviderState { Disabled, Ready, Loading, LoadFailed };
ORVANE_ENUM(AdProviderState, Disabled, Ready, Loading, LoadFailed)

enum class AdPlacementState { Available, OnCooldown, LimitExceeded };
ORVANE_ENUM(AdPlacementState, Available, OnCooldown, LimitExceeded)

struct AdPlacement {
    AdPlacementState State{};
    DateTime CooldownEndTime; // when one that is not available will be again

    bool operator==(const AdPlacement&) const = default;
};

// Whether an ad can be shown now. Only the ads service writes it.
struct AdsRuntimeState final : IMutableState {
    Model::AdProviderState AdProviderState = Model::AdProviderState::Disabled;
    OrderedMap<Core::AdConfigId, AdPlacement> Ads;
};

struct UpdateAdProviderStateEvent : EventSource<AdsRuntimeState> {
    AdProviderState State{};

    void ApplyTo(AdsRuntimeState& state) const { state.AdProviderState = State; }
};

struct UpdateAdPlacementStateEvent : EventSource<AdsRuntimeState> {
    Core::AdConfigId Id;
    AdPlacementState State{};
    DateTime CooldownEndTime;

    // Replaces the whole entry, so a cooldown end left unset in the event overwrites the earlier
    // one with the default time.
    void ApplyTo(AdsRuntimeState& state) const { state.Ads[Id] = {State, CooldownEndTime}; }
};

} // namespace Orvane::Model

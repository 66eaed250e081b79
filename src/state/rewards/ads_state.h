/*
 * Counts how often each ad was shown and when it was last shown, keyed by ad configuration.
 * Showing an ad creates its entry on demand and adds one; a reset zeroes the count but leaves the
 * time.
 */
#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/time/date_time.h"

namespace Orvane::State {

struct AdStoredState {
    std::uint16_t UsageCount = 0; // since the limit was last reset
    DateTime LastShownTime;

    ORVANE_FIELDS(UsageCount, LastShownTime)

    bool operator==(const AdStoredState&) const = default;
};

struct AdsState final : IStoredState {
    OrderedMap<Core::AdConfigId, AdStoredState> Ads;

    ORVANE_FIELDS(Ads)
};

struct AdShownEvent : StoredEventSource<AdsState> {
    Core::AdConfigId Id;
    DateTime ShownTime;

    ORVANE_FIELDS(Id, ShownTime)

    void ApplyTo(AdsState& state) const {
        AdStoredState& ad = state.Ads[Id];
        ++ad.UsageCount;
        ad.LastShownTime = ShownTime;
    }
};

struct ResetAdLimitsEvent : StoredEventSource<AdsState> {
    Core::AdConfigId Id;

    ORVANE_FIELDS(Id)

    void ApplyTo(AdsState& state) const {
        // Find, unlike [], keeps the reset of an ad that was never shown from creating an entry
        // for it.
        if (AdStoredState* ad = state.Ads.Find(Id)) {
            ad->UsageCount = 0;
        }
    }
};

} // namespace Orvane::State

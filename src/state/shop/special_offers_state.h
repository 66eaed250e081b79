/*
 * Tracks when each special offer ends and how often it was activated, and tells whether one is
 * active or cooling down. An activation raises the count and replaces the end time; the helpers
 * compare that end with a time the caller passes in, so they read no clock themselves.
 */
#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/time/date_time.h"

namespace Orvane::State {

struct SpecialOfferState {
    DateTime End; // of the running activation, or of the last one
    int ActivationCount = 0;

    ORVANE_FIELDS(End, ActivationCount)

    bool operator==(const SpecialOfferState&) const = default;
};

struct ShopSpecialOffersState final : IStoredState {
    OrderedMap<Core::ShopSpecialOfferId, SpecialOfferState> SpecialOfferStates;

    ORVANE_FIELDS(SpecialOfferStates)
};

// An activation.
struct ShopSpecialOfferStateChangedEvent : StoredEventSource<ShopSpecialOffersState> {
    Core::ShopSpecialOfferId Id;
    DateTime EndTime;

    ORVANE_FIELDS(Id, EndTime)

    void ApplyTo(ShopSpecialOffersState& state) const {
        SpecialOfferState& offer = state.SpecialOfferStates[Id];
        ++offer.ActivationCount;
        offer.End = EndTime;
    }
};

inline namespace ShopSpecialOffersStateUtils {

// Also while it is active. The cooldown is in seconds from its end.
inline bool IsSpecialOfferOnCooldown(const ShopSpecialOffersState& state, Core::ShopSpecialOfferId id, int cooldown,
                                     const DateTime& currentTime) {
    const SpecialOfferState* offer = state.SpecialOfferStates.Find(id);
    // While the offer runs, the difference is negative and so below any cooldown of 0 or more.
    // With a cooldown of 60, 59 seconds after the end gives true and exactly 60 gives false. An
    // offer never activated has no entry and gives false.
    return offer && currentTime - offer->End < TimeSpan::FromSeconds(cooldown);
}

inline bool IsSpecialOfferActive(const ShopSpecialOffersState& state, Core::ShopSpecialOfferId id,
                                 const DateTime& currentTime) {
    // A cooldown of 0 leaves just the test that the end lies ahead, so at the end time itself the
    // offer is no longer active.
    return IsSpecialOfferOnCooldown(state, id, 0, currentTime);
}

} // namespace ShopSpecialOffersStateUtils

} // namespace Orvane::State

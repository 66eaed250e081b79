#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::State {

// What the player has bought. An offer without a count was never bought.
struct ShopState final : IStoredState {
    double TotalSpendInDollar = 0; // the internal value of all purchases
    OrderedMap<Core::ShopOfferConfigId, int> ShopOfferToTotalPurchaseCount;
    OrderedMap<Core::ShopOfferConfigId, int> ShopOfferToCurrentPurchaseCount; // since the last reset

    ORVANE_FIELDS(TotalSpendInDollar, ShopOfferToTotalPurchaseCount, ShopOfferToCurrentPurchaseCount)
};

struct ShopPurchasedOfferCountChanged : StoredEventSource<ShopState> {
    Core::ShopOfferConfigId Id;
    double InternalPriceInDollarForOne = 0;
    int Delta = 0;

    ORVANE_FIELDS(Id, InternalPriceInDollarForOne, Delta)

    void ApplyTo(ShopState& state) const {
        state.TotalSpendInDollar += InternalPriceInDollarForOne * Delta;
        state.ShopOfferToTotalPurchaseCount[Id] += Delta;
        state.ShopOfferToCurrentPurchaseCount[Id] += Delta;
    }
};

struct ShopPurchasedOfferCurrentCountResetEvent : StoredEventSource<ShopState> {
    Core::ShopOfferConfigId Id;

    ORVANE_FIELDS(Id)

    void ApplyTo(ShopState& state) const { state.ShopOfferToCurrentPurchaseCount[Id] = 0; }
};

} // namespace Orvane::State

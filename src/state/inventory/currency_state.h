#pragma once

#include <vector>

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::State {

struct CurrencyState final : IStoredState {
    OrderedMap<Core::ItemId, std::uint32_t> Currency; // a currency without an entry is at 0
    // The gifts whose currency the player has been given: a gift given again gives no currency again.
    std::vector<Core::GoodsPackConfigId> ReceivedGifts;

    ORVANE_FIELDS(Currency, ReceivedGifts)
};

// The currency of a gift, given once a player: applied again for the same gift, by the client or the backend, it
// changes nothing.
struct GiftCurrencyReceivedEvent : StoredEventSource<CurrencyState> {
    Core::GoodsPackConfigId Gift;
    OrderedMap<Core::ItemId, std::uint32_t> Currency;

    ORVANE_FIELDS(Gift, Currency)

    // Throws OverflowException, changing nothing, rather than wrap.
    void ApplyTo(CurrencyState& state) const;
};

bool HasReceivedGiftCurrency(const CurrencyState& state, Core::GoodsPackConfigId gift);

struct PlayerCurrencyChangedEvent : StoredEventSource<CurrencyState> {
    Core::ItemId Id;
    int Delta = 0;

    ORVANE_FIELDS(Id, Delta)

    // Throws OverflowException rather than go below 0 or wrap.
    void ApplyTo(CurrencyState& state) const;
};

} // namespace Orvane::State

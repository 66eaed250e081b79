#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::State {

struct CurrencyState final : IStoredState {
    OrderedMap<Core::ItemId, std::uint32_t> Currency; // a currency without an entry is at 0

    ORVANE_FIELDS(Currency)
};

struct PlayerCurrencyChangedEvent : StoredEventSource<CurrencyState> {
    Core::ItemId Id;
    int Delta = 0;

    ORVANE_FIELDS(Id, Delta)

    // Throws OverflowException rather than go below 0 or wrap.
    void ApplyTo(CurrencyState& state) const;
};

} // namespace Orvane::State

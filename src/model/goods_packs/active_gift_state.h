#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"

namespace Orvane::Model {

// The gift that the gift window shows; pack 0 is none. Rewards that did not fit went to the storage. A gift brings
// no currency when it holds none or when the player has been given its currency before.
struct ActiveGiftState final : IMutableState {
    Core::GoodsPackConfigId GoodsPackId;
    bool IsEnoughSpace = false;
    bool IsCurrencyGiven = false;
};

// Without values it clears the gift.
struct ActiveGiftChangedEvent : EventSource<ActiveGiftState> {
    Core::GoodsPackConfigId GoodsPackId;
    bool IsEnoughSpace = false;
    bool IsCurrencyGiven = false;

    void ApplyTo(ActiveGiftState& state) const {
        state.GoodsPackId = GoodsPackId;
        state.IsEnoughSpace = IsEnoughSpace;
        state.IsCurrencyGiven = IsCurrencyGiven;
    }
};

} // namespace Orvane::Model

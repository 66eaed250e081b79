#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"

namespace Orvane::Model {

// The gift that the gift window shows; pack 0 is none. Rewards that did not fit went to the storage.
struct ActiveGiftState final : IMutableState {
    Core::GoodsPackConfigId GoodsPackId;
    bool IsEnoughSpace = false;
};

// Without values it clears the gift.
struct ActiveGiftChangedEvent : EventSource<ActiveGiftState> {
    Core::GoodsPackConfigId GoodsPackId;
    bool IsEnoughSpace = false;

    void ApplyTo(ActiveGiftState& state) const {
        state.GoodsPackId = GoodsPackId;
        state.IsEnoughSpace = IsEnoughSpace;
    }
};

} // namespace Orvane::Model

#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "rules/goods_packs/goods_pack_element.h"

namespace Orvane::Model {

// The gift that the gift window shows; pack 0 is none. Rewards that did not fit went to the storage. A gift given
// before brings no currency, experience or doubled experience again: those kinds are not given, and not shown.
struct ActiveGiftState final : IMutableState {
    Core::GoodsPackConfigId GoodsPackId;
    bool IsEnoughSpace = false;
    Rules::GoodsPackElementType NotGiven{};
};

// Without values it clears the gift.
struct ActiveGiftChangedEvent : EventSource<ActiveGiftState> {
    Core::GoodsPackConfigId GoodsPackId;
    bool IsEnoughSpace = false;
    Rules::GoodsPackElementType NotGiven{};

    void ApplyTo(ActiveGiftState& state) const {
        state.GoodsPackId = GoodsPackId;
        state.IsEnoughSpace = IsEnoughSpace;
        state.NotGiven = NotGiven;
    }
};

} // namespace Orvane::Model

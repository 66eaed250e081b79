#pragma once

#include <deque>

#include "core/store/event_source.h"
#include "state/items/item.h"

namespace Orvane::Model {

// What the player has taken into the pockets and not yet seen float up, oldest first.
struct LootPopupState final : IMutableState {
    struct LootItemMessage {
        State::ItemList Items;
    };

    std::deque<LootItemMessage> LootMessageQueue;
};

// Its items already merged by id.
struct LootPopupMessageAddedEvent : EventSource<LootPopupState> {
    State::ItemList Items;

    void ApplyTo(LootPopupState& state) const { state.LootMessageQueue.push_back({Items}); }
};

// Only the indicators dispatch it, once they have shown the message at the head.
struct LootPopupMessageDequeuedEvent : EventSource<LootPopupState> {
    void ApplyTo(LootPopupState& state) const {
        if (!state.LootMessageQueue.empty()) {
            state.LootMessageQueue.pop_front();
        }
    }
};

} // namespace Orvane::Model

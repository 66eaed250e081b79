#pragma once

#include "core/container/data.h"
#include "state/containers/container_reference.h"

namespace Orvane::Model {

// The player opens the goods-pack items of a slot from their tooltip: the whole stack is opened.
struct ItemGoodsPackUsedEvent : SingletonEvent<ItemGoodsPackUsedEvent> {
    State::SlotReference SlotReference;

    static ItemGoodsPackUsedEvent WithValues(const State::SlotReference& slot) {
        ItemGoodsPackUsedEvent event = Instance();
        event.SlotReference = slot;
        return event;
    }
};

} // namespace Orvane::Model

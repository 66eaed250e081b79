#pragma once

#include "core/store/event_source.h"
#include "state/containers/container_update_context.h"

namespace Orvane::Rules {

struct AddItemsResult {
    StoreEvents Events;
    State::ItemList NotAddedItems;
};

namespace GoodsPackUnpackingUtils {

// Fills the preset and then the pockets. Nothing is dispatched, and both contexts are left without events.
AddItemsResult AddItemsToInventory(const State::ItemList& newItems, State::IStoreContainerUpdateContext& presetContext,
                                   State::IStoreContainerUpdateContext& pocketsContext);

// What was added is taken off the last stacks of its type first.
State::ItemList GetNotAddedItems(State::ItemList newItems, const State::ItemList& addedItems);

} // namespace GoodsPackUnpackingUtils

} // namespace Orvane::Rules

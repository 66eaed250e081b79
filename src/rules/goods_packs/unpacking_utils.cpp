/*
 * Puts items into the preset, offers the pockets only what is left, and returns the remainder with
 * the events of both. The list of added items links the steps: each fill appends to it, and
 * subtracting it from the request gives the rest.
 */
#include "rules/goods_packs/unpacking_utils.h"

#include "core/collections/collection_extensions.h"
#include "platform/base/collections/list.h"
#include "state/containers/container_updates.h"

namespace Orvane::Rules::GoodsPackUnpackingUtils {

namespace {

// AddItem returns what did not fit: of 10 with 3 left over, 7 are noted. A count of 0 may be noted
// too, and GetNotAddedItems passes over it.
void AddAndNote(State::IContainerUpdateContext& context, const State::ItemList& items, State::ItemList& added) {
    for (const State::Item& item : items) {
        added.push_back(State::Copy(item, item.Count - State::AddItem(context, item, true)));
    }
}

} // namespace

AddItemsResult AddItemsToInventory(const State::ItemList& newItems, State::IStoreContainerUpdateContext& presetContext,
                                   State::IStoreContainerUpdateContext& pocketsContext) {
    State::ItemList added;
    AddAndNote(presetContext, newItems, added);
    AddAndNote(pocketsContext, GetNotAddedItems(newItems, added), added);

    StoreEvents events = presetContext.GetUpdateEventsAndClearContext();
    Core::AddRange(events, pocketsContext.GetUpdateEventsAndClearContext());
    return {std::move(events), GetNotAddedItems(newItems, added)};
}

State::ItemList GetNotAddedItems(State::ItemList newItems, const State::ItemList& addedItems) {
    for (const State::Item& added : addedItems) {
        std::uint32_t unmatched = added.Count;
        // Runs backwards so that RemoveAt does not shift stacks still to be visited. With stacks
        // of 5 and 3 and 4 added, the last is removed and the first drops to 4.
        for (int index = CountOf(newItems) - 1; index >= 0 && unmatched > 0; --index) {
            State::Item& item = At(newItems, index);
            if (!State::IsSameType(item, added)) {
                continue;
            }
            const std::uint32_t taken = std::min(item.Count, unmatched);
            unmatched -= taken;
            item.Count -= taken;
            if (item.Count == 0) {
                RemoveAt(newItems, index);
            }
        }
    }
    return newItems;
}

} // namespace Orvane::Rules::GoodsPackUnpackingUtils

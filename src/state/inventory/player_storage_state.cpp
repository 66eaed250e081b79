/*
 * Applies item changes to stored elements and turns container events into storage events.
 * ToStorageEvent adds the element id to what a container event says, and the resulting event later
 * finds that element by id and edits its slots by index. Events that can vacate a slot also remove
 * the element once nothing is left in it.
 */
#include "state/inventory/player_storage_state.h"

#include "platform/base/collections/list.h"
#include "platform/base/exception.h"
#include "state/containers/container_extensions.h"

namespace Orvane::State {

std::string PlayerStorageElement::ToString() const {
    std::string slots;
    for (const Slot& slot : Items) {
        slots += slot ? slot->ToString() : "[]";
    }
    return fmt::format(
        "PlayerStorageElement {{ LabelKey = {0}, LabelId = {1}, IconGuid = {2}, Id = {3}, Items = {4} }}", LabelKey,
        LabelId, IconGuid, Id, slots);
}

void PlayerStorageItemChangedEvent::ApplyTo(PlayerStorageState& state) const {
    SlotList& slots = state.Elements.At(ElementId).Items;
    // A count of 0 becomes a slot with no value, so the check below can see it as vacated.
    At(slots, ItemIndex) = Item.Count != 0 ? Slot(Item) : std::nullopt;
    if (!slots[ItemIndex] && IsEmpty(slots)) {
        // The slot list belongs to the element being removed, so the reference to it must not be
        // used after this.
        state.Elements.Remove(ElementId);
    }
}

void PlayerStorageItemCountChangedEvent::ApplyTo(PlayerStorageState& state) const {
    SlotList& slots = state.Elements.At(ElementId).Items;
    // The element is dropped only if this leaves the named slot without a value and the whole list
    // counts as empty.
    ChangeCount(slots, ItemIndex, Delta);
    if (!slots[ItemIndex] && IsEmpty(slots)) {
        state.Elements.Remove(ElementId);
    }
}

void PlayerStorageItemDurabilityChangedEvent::ApplyTo(PlayerStorageState& state) const {
    // The sum is not clamped here, so the delta itself has to keep durability between 0 and 1.
    ItemAt(state.Elements.At(ElementId).Items, ItemIndex).Durability += Delta;
}

StoreEvent PlayerStorageStateUtils::ToStorageEvent(const AnyContainerEvent& event, std::int64_t elementId) {
    if (const auto* created = event.As<ContainerCreatedEvent>()) {
        SlotList items = created->Items;
        // Storage lists start without vacant slots, which shifts the indexes: [A, nothing, B]
        // becomes [A, B], and B moves from index 2 to 1. Items with id 0 or count 0 stay, since
        // they are values.
        std::erase(items, std::nullopt);
        return PlayerStorageElementItemsChangedEvent{.ElementId = elementId, .NewItems = std::move(items)};
    }
    if (const auto* count = event.As<ItemCountChangedEvent>()) {
        return PlayerStorageItemCountChangedEvent{
            .ElementId = elementId, .ItemIndex = count->SlotId, .Delta = count->Delta};
    }
    if (const auto* wear = event.As<ItemDurabilityChangedEvent>()) {
        return PlayerStorageItemDurabilityChangedEvent{
            .ElementId = elementId, .ItemIndex = wear->SlotId, .Delta = wear->Delta};
    }
    if (const auto* moved = event.As<ItemMovedEvent>()) {
        return PlayerStorageItemChangedEvent{.ElementId = elementId, .ItemIndex = moved->SlotId, .Item = moved->Item};
    }
    throw ArgumentOutOfRangeException("Unexpected container event {0}", event ? event.GetType().Name() : "null");
}

} // namespace Orvane::State

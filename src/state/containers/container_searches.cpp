/*
 * Searches containers without changing them, and turns recorded adds back into items. Most
 * searches go through FindSlot and so give the lowest matching index; those that look for a place
 * stop at MaxSlots, those that look for held items cover the whole working copy. Items are of the
 * same type when id, rank and rarity agree.
 */
#include "platform/base/collections/list.h"
#include "platform/base/exception.h"
#include "state/containers/container_extensions.h"
#include "state/containers/container_operations.h"

namespace Orvane::State::inline ContainerOperations {
namespace {

// The first of `count` slots for which matches(slot, slotId) holds.
std::optional<std::uint16_t> FindSlot(const SlotList& slots, int count, auto&& matches) {
    for (std::uint16_t index = 0; index < count; ++index) {
        // At needs the slot to exist, so `count` must not exceed the list's length unless a match
        // comes first.
        if (matches(At(slots, index), index)) {
            return index;
        }
    }
    return std::nullopt;
}

ItemList ItemsHeldBy(IContainerUpdateContext& source, IContainerUpdateContext& target, auto&& holdsType) {
    ItemList items;
    for (const Slot& slot : source.TemporaryContainer()) {
        // The test runs on the target with the source item's type; a match copies the whole stack
        // and leaves the source as it is.
        if (!IsEmpty(slot) && holdsType(target, slot->Id, slot->Rank, slot->Rarity)) {
            items.push_back(*slot);
        }
    }
    return items;
}

Item AddedItem(SlotList& slots, const AnyContainerEvent& event) {
    if (const auto* stacked = event.As<ItemCountChangedEvent>()) {
        // A count change names just a slot, so the type comes from the working copy, which must
        // still hold the item or ItemAt throws. The cast would turn a negative delta into a huge
        // count.
        return Copy(ItemAt(slots, stacked->SlotId), static_cast<std::uint32_t>(stacked->Delta));
    }
    if (const auto* placed = event.As<ItemMovedEvent>()) {
        return placed->Item;
    }
    throw ArgumentOutOfRangeException("Unexpected container event {0}", event.GetType());
}

} // namespace

Slot GetSlot(IContainerUpdateContext& context, std::uint16_t slotId) {
    const Slot* slot = TryGetAtIndex(context.TemporaryContainer(), slotId);
    return slot ? *slot : std::nullopt;
}

std::optional<std::uint16_t> TryFindSlotId(IContainerUpdateContext& context, const Item& item) {
    const SlotList& slots = context.TemporaryContainer();
    // An empty slot equals no item, so it is never the match.
    return FindSlot(slots, CountOf(slots), [&](const Slot& slot, std::uint16_t) { return slot == item; });
}

std::optional<std::uint16_t> TryFindEmptySlot(IContainerUpdateContext& context) {
    return FindSlot(context.TemporaryContainer(), context.MaxSlots(),
                    [](const Slot& slot, std::uint16_t) { return IsEmpty(slot); });
}

std::optional<std::uint16_t> TryFindSuitableSlotId(IContainerUpdateContext& context, const Item& item) {
    const auto isOpenStack = [&](const Slot& slot, std::uint16_t slotId) {
        return IsSameType(slot, item) && slot->Count != context.GetSlotCapacity(slotId, item.Id);
    };
    const auto isFree = [&](const Slot& slot, std::uint16_t slotId) {
        return IsEmpty(slot) && context.GetSlotCapacity(slotId, item.Id) != 0;
    };
    const auto stack = FindSlot(context.TemporaryContainer(), context.MaxSlots(), isOpenStack);
    // Two passes, so that an open stack anywhere wins over an earlier gap: with slot 0 empty and 3
    // of 10 in slot 1, the answer is slot 1.
    return stack ? stack : FindSlot(context.TemporaryContainer(), context.MaxSlots(), isFree);
}

std::uint32_t GetTargetContainerSlotCapacity(IContainerUpdateContext& target, const Item& item) {
    const auto slotId = TryFindSuitableSlotId(target, item);
    // The slot's full capacity, not the room left: a stack of 7 in a slot for 10 gives 10.
    return slotId ? target.GetSlotCapacity(*slotId, item.Id) : 0;
}

bool HasItemsWithSameType(IContainerUpdateContext& context, Core::ItemId id, std::uint16_t rank, std::uint16_t rarity) {
    return std::ranges::any_of(context.TemporaryContainer(),
                               [&](const Slot& slot) { return IsSameType(slot, id, rank, rarity); });
}

bool HasStackableItemsWithSameType(IContainerUpdateContext& context, Core::ItemId id, std::uint16_t rank,
                                   std::uint16_t rarity) {
    const SlotList& slots = context.TemporaryContainer();
    const auto isStack = [&](const Slot& slot, std::uint16_t slotId) {
        // The capacity decides, not the count: a single piece in a slot for 10 counts.
        return IsSameType(slot, id, rank, rarity) && context.GetSlotCapacity(slotId, id) > 1;
    };
    return FindSlot(slots, CountOf(slots), isStack).has_value();
}

ItemList GetItemsWithSameType(IContainerUpdateContext& source, IContainerUpdateContext& target) {
    return ItemsHeldBy(source, target, HasItemsWithSameType);
}

ItemList GetStackableItemsWithSameType(IContainerUpdateContext& source, IContainerUpdateContext& target) {
    return ItemsHeldBy(source, target, HasStackableItemsWithSameType);
}

ItemList ConvertAddEventsToItems(IContainerUpdateContext& context) {
    if (!context.UpdateEvents()) {
        throw NullReferenceException("The container update context has no event list");
    }
    ItemList items;
    for (const AnyContainerEvent& event : *context.UpdateEvents()) {
        const Item added = AddedItem(context.TemporaryContainer(), event);
        // An item placed with 3 pieces and then raised by 2 gives 5, because each event adds only
        // its own pieces. Fields other than the count stay those of the first event.
        if (Item* sum = FindFirst(items, [&](const Item& item) { return IsSameType(item, added); })) {
            sum->Count += added.Count;
        } else {
            items.push_back(added);
        }
    }
    return items;
}

} // namespace Orvane::State::inline ContainerOperations

/*
 * Adds, takes and counts items in the working copy of one container. Edits of the slots go through
 * SlotEditor, which pairs each one with an event when there is a list to record into. The
 * overloads that take a context hand its working copy and event list to two core loops, one for
 * adding and one for taking. The IsEnough questions run those same loops without an event list and
 * then reset the copy, while the HasSpace and Count questions only read it. The last two functions
 * append events and leave the slots alone.
 */
#include "state/containers/container_updates.h"

#include "platform/base/collections/list.h"
#include "state/containers/slot_editor.h"

namespace Orvane::State {
namespace {

// Looks for room for a single piece and ignores item.Count. With a capacity of 20, a matching
// stack of 19 is enough and one of 20 is not.
bool HasRoom(IContainerUpdateContext& context, const Item& item, bool countEmptySlots) {
    for (std::uint16_t index = 0; index < context.MaxSlots(); ++index) {
        const Slot& slot = At(context.TemporaryContainer(), index);
        const std::uint32_t capacity = context.GetSlotCapacity(index, item.Id);
        // The type is compared first because the count is read through the slot, which must hold
        // an item by then.
        const bool canStack = IsSameType(slot, item) && slot->Count < capacity;
        if (canStack || (countEmptySlots && capacity != 0 && IsEmpty(slot))) {
            return true;
        }
    }
    return false;
}

} // namespace

inline namespace ContainerUpdateExtensions {

// Works in two passes. With a capacity of 20, stacks of 18 and 15 and one empty slot, adding 10
// puts 2 and 5 on the stacks and 3 into the empty slot, and returns 0. Without fillEmptySlots the
// second pass is skipped and the result is 3.
std::uint32_t AddItem(SlotList& slots, const Item& item, const IContainerUpdateContext& context,
                      ContainerEvents* events, bool fillEmptySlots) {
    const SlotEditor editor(slots, events);
    std::uint32_t remaining = item.Count;
    for (std::uint16_t index = 0; remaining > 0 && index < CountOf(slots); ++index) {
        if (!IsSameType(slots[index], item)) {
            continue;
        }
        // A stack may already be at or above the capacity. The comparison keeps it out, since the
        // unsigned subtraction below would wrap to a huge amount.
        if (const std::uint32_t capacity = context.GetSlotCapacity(index, item.Id); slots[index]->Count < capacity) {
            const std::uint32_t amount = std::min(capacity - slots[index]->Count, remaining);
            editor.Add(index, amount);
            remaining -= amount;
        }
    }
    // Runs to MaxSlots() and not to the end of the list, because Place lengthens a short list. A
    // slot past the end therefore counts as empty.
    for (std::uint16_t index = 0; fillEmptySlots && remaining > 0 && index < context.MaxSlots(); ++index) {
        if (index < CountOf(slots) && !IsEmpty(slots[index])) {
            continue;
        }
        // A capacity of 0 gives an amount of 0, which skips the slot. A large count spreads out:
        // 45 pieces at a capacity of 20 become stacks of 20, 20 and 5.
        if (const std::uint32_t amount = std::min(context.GetSlotCapacity(index, item.Id), remaining); amount > 0) {
            editor.Place(index, Copy(item, amount));
            remaining -= amount;
        }
    }
    return remaining;
}

std::uint32_t AddItem(IContainerUpdateContext& context, const Item& item, bool fillEmptySlots) {
    return AddItem(context.TemporaryContainer(), item, context, context.UpdateEvents(), fillEmptySlots);
}

bool TryAddItem(IContainerUpdateContext& context, const Item& item, bool fillEmptySlots) {
    return AddItem(context, item, fillEmptySlots) == 0;
}

// Each item meets the slots as the earlier ones left them, so the order of the list decides what
// fits when space runs short.
void AddItems(IContainerUpdateContext& context, const SlotList& items, bool fillEmptySlots) {
    for (const Slot& item : items) {
        if (!IsEmpty(item)) {
            AddItem(context, *item, fillEmptySlots);
        }
    }
}

void AddItems(IContainerUpdateContext& context, const ItemList& items, bool fillEmptySlots) {
    for (const Item& item : items) {
        AddItem(context, item, fillEmptySlots);
    }
}

// Id, rank and rarity must all match. Asked for 10 with matching stacks of 3 and 4, it takes all 7
// and returns false. A count of 0 returns true and touches nothing.
bool TryRemoveItem(SlotList& slots, Core::ItemId id, std::uint32_t count, std::uint16_t rank, std::uint16_t rarity,
                   ContainerEvents* events) {
    for (std::uint16_t index = 0; count > 0 && index < CountOf(slots); ++index) {
        // Passing over a stack of 0 pieces avoids recording a change of 0.
        if (IsSameType(slots[index], id, rank, rarity) && slots[index]->Count > 0) {
            const std::uint32_t amount = std::min(slots[index]->Count, count);
            SlotEditor(slots, events).Take(index, amount);
            count -= amount;
        }
    }
    return count == 0;
}

// Drops the result; a caller that must know about a shortage uses TryRemoveItem.
void RemoveItem(IContainerUpdateContext& context, Core::ItemId id, std::uint32_t count, std::uint16_t rank,
                std::uint16_t rarity) {
    TryRemoveItem(context.TemporaryContainer(), id, count, rank, rarity, context.UpdateEvents());
}

void RemoveItem(IContainerUpdateContext& context, const Item& item) {
    RemoveItem(context, item.Id, item.Count, item.Rank, item.Rarity);
}

void RemoveItems(IContainerUpdateContext& context, const ItemList& items) {
    for (const Item& item : items) {
        RemoveItem(context, item);
    }
}

// Asking for 5 from a stack of 3 takes 3. An empty slot or a count of 0 ends the call before
// Recording, so a context without an event list throws only when there is something to take.
void RemoveByIndex(IContainerUpdateContext& context, std::uint16_t index, std::uint32_t count) {
    const Slot& slot = At(context.TemporaryContainer(), index);
    if (const std::uint32_t amount = IsEmpty(slot) ? 0 : std::min(count, slot->Count); amount > 0) {
        SlotEditor::Recording(context).Take(index, amount);
    }
}

void RemoveByIndex(IContainerUpdateContext& context, std::uint16_t index, const Item& item) {
    if (IsSameType(At(context.TemporaryContainer(), index), item)) {
        RemoveByIndex(context, index, item.Count);
    }
}

// The items are added one after another to the same copy, so two that would each fit alone can
// still fail together. The scope resets the copy on each way out, including an early stop or an
// exception.
bool IsEnoughSpace(IContainerUpdateContext& context, const SlotList& items) {
    const ClosingScope rehearsal([&] { context.ResetTemporaryContainer(); });
    return std::ranges::all_of(items, [&](const Slot& item) {
        return !item || AddItem(context.TemporaryContainer(), *item, context, nullptr, true) == 0;
    });
}

// Requirements add up: with 5 pieces in stock, two entries of 3 for the same item fail, because
// the second finds only 2 left.
bool IsEnoughItems(IContainerUpdateContext& context, const ItemList& requirements) {
    const ClosingScope rehearsal([&] { context.ResetTemporaryContainer(); });
    return std::ranges::all_of(requirements, [&](const Item& item) {
        return TryRemoveItem(context.TemporaryContainer(), item.Id, item.Count, item.Rank, item.Rarity, nullptr);
    });
}

bool IsEnoughItems(IContainerUpdateContext& context, const Item& item) {
    return IsEnoughItems(context, ItemList{item});
}

bool IsEnoughItems(IContainerUpdateContext& context, Core::ItemId id, std::uint32_t count, std::uint16_t rank,
                   std::uint16_t rarity) {
    return IsEnoughItems(context, Item{.Id = id, .Count = count, .Rank = rank, .Rarity = rarity});
}

bool HasSpaceForAnyItem(IContainerUpdateContext& context, const Item& item) {
    return HasRoom(context, item, true);
}

// One item of the list with room for one piece is enough; IsEnoughSpace answers whether the whole
// list fits.
bool HasSpaceForAnyItem(IContainerUpdateContext& context, const SlotList& items) {
    return std::ranges::any_of(items, [&](const Slot& item) { return item && HasSpaceForAnyItem(context, *item); });
}

bool CanStackItems(IContainerUpdateContext& context, const Item& item) {
    return HasRoom(context, item, false);
}

bool HasSpaceForStackItem(IContainerUpdateContext& context, const SlotList& items) {
    return std::ranges::any_of(items, [&](const Slot& item) { return item && CanStackItems(context, *item); });
}

// Slots at or past MaxSlots() are not counted, even when the list is longer.
int CountEmptySlots(IContainerUpdateContext& context) {
    const SlotList& slots = context.TemporaryContainer();
    int count = 0;
    for (int index = 0; !slots.empty() && index < context.MaxSlots(); ++index) {
        count += IsEmpty(At(slots, index)) ? 1 : 0;
    }
    return count;
}

int CountOccupiedSlots(IContainerUpdateContext& context) {
    return context.MaxSlots() - CountEmptySlots(context);
}

bool IsEmpty(IContainerUpdateContext& context) {
    return CountOccupiedSlots(context) == 0;
}

} // namespace ContainerUpdateExtensions

inline namespace ContainerItemExtensions {

// An empty slot is left alone because the flag events need an item. The choice follows the flag in
// the working copy, which this call does not change.
void ChangeLockFlag(IContainerUpdateContext& context, std::uint16_t index) {
    const Slot& slot = At(context.TemporaryContainer(), index);
    if (IsEmpty(slot)) {
        return;
    }
    if (IsLocked(slot)) {
        SlotEditor(context).Record(ItemFlagRemovedEvent{.SlotId = index, .Flag = ItemFlags::Lock});
    } else {
        SlotEditor(context).Record(ItemFlagAddedEvent{.SlotId = index, .Flag = ItemFlags::Lock});
    }
}

// Does not look at the slot, so the caller must make sure that it holds an item, as the event
// requires.
void ChangeDurability(IContainerUpdateContext& context, std::uint16_t index, float delta) {
    SlotEditor(context).Record(ItemDurabilityChangedEvent{.SlotId = index, .Delta = delta});
}

} // namespace ContainerItemExtensions

} // namespace Orvane::State

/*
 * Rearranges the slots of one container. Compressing, and placing an item with ReplaceSlotItem, go
 * through Take, Place and Add, which change the working copy as well, so later steps see the
 * result. Splitting, clearing and replacing everything use Record and RecordTake, and so keep
 * reading the slots as they were before the call.
 */
#include "platform/base/collections/list.h"
#include "state/containers/container_operations.h"
#include "state/containers/slot_editor.h"

namespace Orvane::State::inline ContainerOperations {
namespace {

// Hands the item of one slot to the lowest slots before it that can take it.
void MoveTowardStart(IContainerUpdateContext& context, std::uint16_t startIndex, std::uint16_t from) {
    const SlotEditor editor(context);
    const SlotList& slots = context.TemporaryContainer();
    for (std::uint16_t to = startIndex; to < from && !IsEmpty(At(slots, from)); ++to) {
        // Read again on each pass, as topping up an earlier stack lowers the count.
        const Item moved = *slots[from];
        if (IsEmpty(slots[to])) {
            editor.Take(from, moved.Count);
            editor.Place(to, moved);
        } else if (IsSameType(slots[to], moved)) {
            if (const std::uint32_t capacity = context.GetSlotCapacity(to, moved.Id); slots[to]->Count < capacity) {
                // With capacity 10, 8 in the slot and 5 to move, 2 go here and the other 3 try the
                // next slots.
                const std::uint32_t amount = std::min(capacity - slots[to]->Count, moved.Count);
                editor.Take(from, amount);
                editor.Add(to, amount);
            }
        }
    }
}

} // namespace

void ReplaceSlotItem(IContainerUpdateContext& context, std::uint16_t slotId, const Item& newItem) {
    const std::uint32_t capacity = context.GetSlotCapacity(slotId, newItem.Id);
    if (capacity == 0) {
        return;
    }
    if (newItem.Count == 0) {
        ClearSlot(context, slotId);
        return;
    }
    CheckedIndex(slotId, context.TemporaryContainer().size());
    SlotEditor(context).Place(slotId, Copy(newItem, std::min(capacity, newItem.Count)));
}

void CompressContainer(IContainerUpdateContext& context, std::uint16_t startIndex, std::uint16_t endIndex) {
    // Running from the end lets the last items fill the first gaps, so the order can change: A,
    // empty, B, C becomes A, C, B. Stopping above startIndex also keeps the unsigned index from
    // wrapping below 0.
    for (std::uint16_t from = endIndex; from > startIndex; --from) {
        MoveTowardStart(context, startIndex, from);
    }
}

void SplitItem(IContainerUpdateContext& context, std::uint16_t slotId) {
    const Slot stack = GetSlot(context, slotId);
    if (IsEmpty(stack) || stack->Count < 2) {
        return;
    }
    const std::uint32_t half = stack->Count / 2;
    // The working copy must reach as far as the slots searched here. Without a free slot that can
    // hold the half, nothing is recorded.
    for (std::uint16_t index = 0; index < context.MaxSlots(); ++index) {
        if (IsEmpty(At(context.TemporaryContainer(), index)) && context.GetSlotCapacity(index, stack->Id) >= half) {
            const SlotEditor editor = SlotEditor::Recording(context);
            editor.Record(ItemMovedEvent{.SlotId = index, .Item = Copy(*stack, half)});
            editor.RecordTake(slotId, half);
            return;
        }
    }
}

void ClearSlot(IContainerUpdateContext& context, std::uint16_t slotId) {
    if (const Slot slot = GetSlot(context, slotId); !IsEmpty(slot)) {
        SlotEditor::Recording(context).RecordTake(slotId, slot->Count);
    }
}

void ClearAllSlots(IContainerUpdateContext& context) {
    for (std::uint16_t index = 0; index < context.MaxSlots(); ++index) {
        // ClearSlot skips slots beyond the working copy, so MaxSlots may be larger than its
        // length.
        ClearSlot(context, index);
    }
}

void ReplaceAllItems(IContainerUpdateContext& context, const ItemList& items) {
    const SlotEditor editor(context);
    const SlotList& slots = context.TemporaryContainer();
    for (std::uint16_t index = 0; index < CountOf(slots); ++index) {
        if (index < CountOf(items)) {
            // No take is needed first, as applying the event overwrites whatever the slot holds.
            // Items beyond the last slot are not recorded.
            editor.Record(ItemMovedEvent{.SlotId = index, .Item = items[index]});
        } else if (slots[index]) {
            editor.RecordTake(index, slots[index]->Count);
        }
    }
}

} // namespace Orvane::State::inline ContainerOperations

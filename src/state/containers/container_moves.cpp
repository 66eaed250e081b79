/*
 * Moves items between containers by editing the working copies and recording the matching events.
 * Moves without a given target slot let AddItem place the pieces; it returns those left over, and
 * the source then loses just what was placed. Drops onto a given slot end in MoveToSlot, which
 * picks between stacking, filling and swapping. GetSlot hands out copies, so later edits do not
 * alter the values a method works from.
 */
#include "platform/base/collections/list.h"
#include "platform/base/exception.h"
#include "state/containers/container_extensions.h"
#include "state/containers/container_operations.h"
#include "state/containers/container_updates.h"
#include "state/containers/slot_editor.h"

namespace Orvane::State::inline ContainerOperations {
namespace {

void RequireTwoContainers(const IContainerUpdateContext& source, const IContainerUpdateContext& target) {
    if (&source == &target) {
        throw ArgumentException("Target can not be the same as source");
    }
}

} // namespace

void MoveAllItemsTo(IContainerUpdateContext& source, IContainerUpdateContext& target) {
    RequireTwoContainers(source, target);
    MoveAndStackItemsToContainer(source, target, true);
}

void MoveStackableItemsTo(IContainerUpdateContext& source, IContainerUpdateContext& target) {
    RequireTwoContainers(source, target);
    MoveAndStackItemsToContainer(source, target, false);
}

void MoveAndStackItemsToContainer(IContainerUpdateContext& source, IContainerUpdateContext& target,
                                  bool fillEmptySlots) {
    for (std::uint16_t index = 0; index < CountOf(source.TemporaryContainer()); ++index) {
        if (const Slot item = GetSlot(source, index); item && !IsLocked(item)) {
            // With 10 pieces and 4 left over, 6 are removed; when nothing fits, the number is 0.
            RemoveByIndex(source, index, item->Count - AddItem(target, *item, fillEmptySlots));
        }
    }
}

void MoveItemFromSlotTo(IContainerUpdateContext& source, std::uint16_t sourceSlotId, IContainerUpdateContext& target,
                        const Item& item) {
    TryMoveItemsToSuitableSlot(source, sourceSlotId, target, item);
}

bool TryMoveItemsToSuitableSlot(IContainerUpdateContext& source, std::uint16_t sourceSlotId,
                                IContainerUpdateContext& target, Item item) {
    // `item` may hold fewer pieces than the slot, so the count starts from `item`: asked to move 5
    // with 2 left over, the slot loses 3.
    const std::uint32_t added = item.Count - AddItem(target, item, true);
    if (added > 0) {
        RemoveByIndex(source, sourceSlotId, Copy(item, added));
    }
    return added > 0;
}

void MoveToSlot(IContainerUpdateContext& source, std::uint16_t sourceSlotId, IContainerUpdateContext& target,
                std::uint16_t targetSlotId, bool canStack) {
    const Slot moved = GetSlot(source, sourceSlotId);
    if (IsEmpty(moved) || (&source == &target && sourceSlotId == targetSlotId)) {
        return;
    }
    // Makes sure that the target slot exists; slot 63 is the last that passes the length limit.
    // This may relocate the source's slots too when both are one container, so `moved` has to be a
    // copy.
    Fill(target.TemporaryContainer(), targetSlotId + 1);
    const Slot resident = GetSlot(target, targetSlotId);
    const std::uint32_t capacity = target.GetSlotCapacity(targetSlotId, moved->Id);
    if (capacity == 0) {
        return;
    }

    const SlotEditor from = SlotEditor::Recording(source);
    const SlotEditor to = SlotEditor::Recording(target);
    if (canStack && IsSameType(resident, moved) && resident->Count < capacity && moved->Count > 0) {
        // The subtraction cannot wrap, as the resident count is below the capacity. With capacity
        // 10, 7 there and 5 moved, 3 go over and 2 stay. A full stack of the same type goes on to
        // the swap below.
        const std::uint32_t amount = std::min(capacity - resident->Count, moved->Count);
        from.Take(sourceSlotId, amount);
        to.Add(targetSlotId, amount);
        return;
    }
    if (IsEmpty(resident)) {
        const std::uint32_t amount = std::min(capacity, moved->Count);
        from.Take(sourceSlotId, amount);
        to.Place(targetSlotId, Copy(*moved, amount));
        return;
    }
    // A swap is all or nothing: each slot must take the other's item in full, since neither has
    // room for a remainder.
    const std::uint32_t sourceCapacity = source.GetSlotCapacity(sourceSlotId, resident->Id);
    if (sourceCapacity != 0 && sourceCapacity >= resident->Count && capacity >= moved->Count) {
        // Both items were copied above, so the slots can be emptied and refilled in turn without
        // losing either, even within one container.
        from.Take(sourceSlotId, moved->Count);
        from.Place(sourceSlotId, *resident);
        to.Take(targetSlotId, resident->Count);
        to.Place(targetSlotId, *moved);
    }
}

bool TryMoveOrStackToSlot(IContainerUpdateContext& source, IContainerUpdateContext& target, const Item& item,
                          std::uint16_t targetSlot) {
    const std::optional<std::uint16_t> sourceSlot = TryFindSlotId(source, item);
    // A slot past the end of the target reads as empty, and MoveToSlot then creates it.
    const Slot resident = GetSlot(target, targetSlot);
    if (&source == &target || !sourceSlot || !(IsEmpty(resident) || IsSameType(resident, item))) {
        return false;
    }
    // On a full stack of the same type this can still swap: 4 pieces dropped on 10 of 10 change
    // places if the source slot can hold 10.
    MoveToSlot(source, *sourceSlot, target, targetSlot, true);
    return true;
}

bool TrySwapItemsToSuitableSlot(IContainerUpdateContext& source, std::uint16_t sourceSlotId,
                                IContainerUpdateContext& target, const Item& item) {
    for (std::uint16_t index = 0; index < CountOf(target.TemporaryContainer()); ++index) {
        const Slot resident = GetSlot(target, index);
        // Asks only whether each slot takes the other's item at all. MoveToSlot compares the
        // counts, and the search ends there whatever it decides.
        if (!IsEmpty(resident) && target.GetSlotCapacity(index, item.Id) != 0 &&
            source.GetSlotCapacity(sourceSlotId, resident->Id) != 0) {
            MoveToSlot(source, sourceSlotId, target, index, true);
            return true;
        }
    }
    return false;
}

void MoveStackOrSwapItemsToSuitableSlots(IContainerUpdateContext& source, std::uint16_t sourceSlotId,
                                         IContainerUpdateContext& target, bool canSwap) {
    if (&source == &target || IsEmpty(At(source.TemporaryContainer(), sourceSlotId))) {
        return;
    }
    Item moved = *GetSlot(source, sourceSlotId);
    // Of 25 pieces and a slot capacity of 10, at most 10 go. With no suitable slot the count
    // becomes 0, so just the swap is left.
    moved.Count = std::min(moved.Count, GetTargetContainerSlotCapacity(target, moved));
    if (!TryMoveItemsToSuitableSlot(source, sourceSlotId, target, moved) && canSwap) {
        // A swap takes the whole stack from the source slot, not the cut count; only the id of
        // `moved` is read.
        TrySwapItemsToSuitableSlot(source, sourceSlotId, target, moved);
    }
}

} // namespace Orvane::State::inline ContainerOperations

#pragma once

#include "state/containers/container_update_context.h"

// What the item screens do with containers. A move that does not fit changes nothing and gives no reason.

namespace Orvane::State::inline ContainerOperations {

// Moves what fits of every item that is not locked. The two contexts must differ.
void MoveAllItemsTo(IContainerUpdateContext& source, IContainerUpdateContext& target);
// The same, but only onto stacks that the target already has.
void MoveStackableItemsTo(IContainerUpdateContext& source, IContainerUpdateContext& target);
void MoveAndStackItemsToContainer(IContainerUpdateContext& source, IContainerUpdateContext& target,
                                  bool fillEmptySlots);

// Adds `item` to the target and takes from the source slot as many as fitted. The second tells whether any did.
void MoveItemFromSlotTo(IContainerUpdateContext& source, std::uint16_t sourceSlotId, IContainerUpdateContext& target,
                        const Item& item);
bool TryMoveItemsToSuitableSlot(IContainerUpdateContext& source, std::uint16_t sourceSlotId,
                                IContainerUpdateContext& target, Item item);

// A drop onto one slot, also within one container: stacks, or else moves into an empty slot, or else swaps.
void MoveToSlot(IContainerUpdateContext& source, std::uint16_t sourceSlotId, IContainerUpdateContext& target,
                std::uint16_t targetSlotId, bool canStack);
// Drops the source's very `item` onto a slot that is empty or of its type. True even when there was no room.
bool TryMoveOrStackToSlot(IContainerUpdateContext& source, IContainerUpdateContext& target, const Item& item,
                          std::uint16_t targetSlot);
// Drops the source slot onto the first item of the target that it could change places with.
bool TrySwapItemsToSuitableSlot(IContainerUpdateContext& source, std::uint16_t sourceSlotId,
                                IContainerUpdateContext& target, const Item& item);
// A drop onto a container as a whole: moves at most one slot's worth, and swaps only when nothing could be moved.
void MoveStackOrSwapItemsToSuitableSlots(IContainerUpdateContext& source, std::uint16_t sourceSlotId,
                                         IContainerUpdateContext& target, bool canSwap);

// Cuts the item to the slot's capacity; does nothing when that is 0.
void ReplaceSlotItem(IContainerUpdateContext& context, std::uint16_t slotId, const Item& newItem);
// Moves the items of a range, both ends included, toward its start, filling gaps and topping up stacks.
void CompressContainer(IContainerUpdateContext& context, std::uint16_t startIndex, std::uint16_t endIndex);

// These four only record; the working copy stays as it is. A split leaves the larger half where it was.
void SplitItem(IContainerUpdateContext& context, std::uint16_t slotId);
void ClearSlot(IContainerUpdateContext& context, std::uint16_t slotId);
void ClearAllSlots(IContainerUpdateContext& context);
void ReplaceAllItems(IContainerUpdateContext& context, const ItemList& items);

// Nothing when the slot lies beyond the working copy.
Slot GetSlot(IContainerUpdateContext& context, std::uint16_t slotId);
// The first slot whose item is equal in every field.
std::optional<std::uint16_t> TryFindSlotId(IContainerUpdateContext& context, const Item& item);
std::optional<std::uint16_t> TryFindEmptySlot(IContainerUpdateContext& context);
// The first stack of the item's type that is not full, or else the first empty slot that takes it.
std::optional<std::uint16_t> TryFindSuitableSlotId(IContainerUpdateContext& context, const Item& item);
// The capacity of that slot, or 0.
std::uint32_t GetTargetContainerSlotCapacity(IContainerUpdateContext& target, const Item& item);

bool HasItemsWithSameType(IContainerUpdateContext& context, Core::ItemId id, std::uint16_t rank, std::uint16_t rarity);
// Counts only the slots that may hold more than one piece.
bool HasStackableItemsWithSameType(IContainerUpdateContext& context, Core::ItemId id, std::uint16_t rank,
                                   std::uint16_t rarity);
// The source's items whose type the target holds too.
ItemList GetItemsWithSameType(IContainerUpdateContext& source, IContainerUpdateContext& target);
ItemList GetStackableItemsWithSameType(IContainerUpdateContext& source, IContainerUpdateContext& target);

// What a context received, one item for each type. All its events must come from adds.
ItemList ConvertAddEventsToItems(IContainerUpdateContext& context);

} // namespace Orvane::State::inline ContainerOperations

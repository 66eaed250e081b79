#pragma once

#include "state/containers/container_update_context.h"

// Putting items into one container and taking them out. Slots are used from the lowest up. What does not fit or cannot
// be taken is reported, never thrown, and the part that could be done stays done.

namespace Orvane::State {

inline namespace ContainerUpdateExtensions {

// Tops up every stack of the item's type before it takes an empty slot. Gives the count that did not fit.
std::uint32_t AddItem(SlotList& slots, const Item& item, const IContainerUpdateContext& context,
                      ContainerEvents* events, bool fillEmptySlots);
std::uint32_t AddItem(IContainerUpdateContext& context, const Item& item, bool fillEmptySlots);
// True when all of it fitted.
bool TryAddItem(IContainerUpdateContext& context, const Item& item, bool fillEmptySlots);
// What does not fit is dropped.
void AddItems(IContainerUpdateContext& context, const SlotList& items, bool fillEmptySlots);
void AddItems(IContainerUpdateContext& context, const ItemList& items, bool fillEmptySlots);

// True when the whole count was taken.
bool TryRemoveItem(SlotList& slots, Core::ItemId id, std::uint32_t count, std::uint16_t rank, std::uint16_t rarity,
                   ContainerEvents* events);
void RemoveItem(IContainerUpdateContext& context, Core::ItemId id, std::uint32_t count, std::uint16_t rank,
                std::uint16_t rarity);
void RemoveItem(IContainerUpdateContext& context, const Item& item);
void RemoveItems(IContainerUpdateContext& context, const ItemList& items);
// Takes at most `count` from one slot.
void RemoveByIndex(IContainerUpdateContext& context, std::uint16_t index, std::uint32_t count);
// The same for the item's count, if the slot holds its type.
void RemoveByIndex(IContainerUpdateContext& context, std::uint16_t index, const Item& item);

// These rehearse on the working copy and then reset it, which also drops any edit made before.
bool IsEnoughSpace(IContainerUpdateContext& context, const SlotList& items);
bool IsEnoughItems(IContainerUpdateContext& context, const ItemList& requirements);
bool IsEnoughItems(IContainerUpdateContext& context, const Item& item);
bool IsEnoughItems(IContainerUpdateContext& context, Core::ItemId id, std::uint32_t count, std::uint16_t rank,
                   std::uint16_t rarity);

// Whether at least one piece would fit: anywhere, or onto a stack that is there.
bool HasSpaceForAnyItem(IContainerUpdateContext& context, const Item& item);
bool HasSpaceForAnyItem(IContainerUpdateContext& context, const SlotList& items);
bool CanStackItems(IContainerUpdateContext& context, const Item& item);
bool HasSpaceForStackItem(IContainerUpdateContext& context, const SlotList& items);

int CountEmptySlots(IContainerUpdateContext& context);
int CountOccupiedSlots(IContainerUpdateContext& context);
bool IsEmpty(IContainerUpdateContext& context);

} // namespace ContainerUpdateExtensions

// These only record; the working copy stays as it is.
inline namespace ContainerItemExtensions {

// Locks an item that is not locked, and unlocks one that is.
void ChangeLockFlag(IContainerUpdateContext& context, std::uint16_t index);
void ChangeDurability(IContainerUpdateContext& context, std::uint16_t index, float delta);

} // namespace ContainerItemExtensions

} // namespace Orvane::State

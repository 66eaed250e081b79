#pragma once

#include "state/items/item.h"

// Functions over the slots of a container; for a ContainerState, pass its Items.

namespace Orvane::State::inline ContainerExtensions {

// Fill, Copy and CopyTo throw ArgumentOutOfRangeException rather than make a longer list.
inline constexpr int MaxContainerSlots = 64;

// Lengthens the list to `capacity` slots; a longer one stays as it is.
void Fill(SlotList& slots, int capacity, const Slot& value = {});
void Fill(ItemList& items, int capacity, const Item& value = {});

SlotList Copy(const SlotList& slots);
ItemList Copy(const ItemList& items);
void CopyTo(const SlotList& source, SlotList& target);
void CopyTo(const ItemList& source, ItemList& target);

// Throws when there is no such slot, or when it holds nothing.
Item& ItemAt(SlotList& slots, int index);
// The slot holds nothing once its count falls to 0 or below.
void ChangeCount(SlotList& slots, int index, std::int64_t delta);

bool IsInitialized(const SlotList& slots);
int CountOccupiedSlots(const SlotList& slots);
bool IsEmpty(const SlotList& slots);
// Of any rank and rarity.
std::uint32_t CountItems(const SlotList& slots, Core::ItemId id);

// One item for each id, in order of first occurrence, with the summed count and nothing else.
ItemList MergeItems(const ItemList& items);

} // namespace Orvane::State::inline ContainerExtensions

#pragma once

#include "rules/items/capacity_registries.h"
#include "rules/items/player_containers.h"

// The moves that may change the belt, and then have to clear the quick slots that it no longer gives.
namespace Orvane::Rules::InventoryPresetContainerExtension {

// A drop onto a slot, and one onto a container as a whole. Ask preset_rules.h first. Each container is dispatched once,
// the target before the source.
void DropOnSlot(IPlayerContainers& playerItems, State::SlotReference source, State::SlotReference target,
                const BeltRegistry& belts);
void DropOnContainer(IPlayerContainers& playerItems, State::SlotReference source, State::ContainerReference target,
                     const BeltRegistry& belts);

// Whether the quick slots, once their stacks are merged, need no more than `capacity` slots.
bool CanCompressBelt(State::IContainerUpdateContext& presetContext, int capacity);
// Moves stacks out, from the last slot down, until the rest can be compressed. What finds no room stays.
void CompressOrMoveItemsFromBelt(State::IContainerUpdateContext& presetContext,
                                 State::IContainerUpdateContext& pocketsContext, int newCapacity);

// Puts a weapon into the second weapon slot, if that is empty or holds its like.
bool TryFillPresetSlot(State::IContainerUpdateContext& source, std::uint16_t slotId,
                       State::IContainerUpdateContext& target, const Configuration::ItemRegistry& items);

} // namespace Orvane::Rules::InventoryPresetContainerExtension

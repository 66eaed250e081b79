#pragma once

#include "rules/exchange/exchange_results.h"
#include "rules/items/player_items_transfers.h"

// Takes items out of the kits of the player storage. What does not fit into the inventory stays in its kit.
namespace Orvane::Rules::PlayerStorageOperations {

// Partial also when none of the stack has moved; Failure for an empty slot, or one that is not in the storage.
PlayerStorageMoveStatus MoveItemToInventoryOrCurrency(IPlayerContainers& containers, IStore& store,
                                                      State::SlotReference slotReference,
                                                      const Configuration::ItemRegistry& items);
// Failure when nothing has moved, as when any of the containers is not a kit.
PlayerStorageMoveStatus MoveItemsToInventoryOrCurrency(IPlayerContainers& containers, IStore& store,
                                                       std::span<const State::ContainerReference> containerReferences,
                                                       const Configuration::ItemRegistry& items);

bool IsCurrency(State::IContainerUpdateContext& context, std::uint16_t index, const Configuration::ItemRegistry& items);

// These dispatch the inventory and leave the source to the caller. The first gives the count that stays, the others
// whether everything has moved.
std::uint32_t MoveItemToInventory(State::IContainerUpdateContext& source, int itemIndex, State::Slot slot,
                                  IPlayerContainers& containers);
bool MoveItemToInventory(State::IContainerUpdateContext& source, int itemIndex, IPlayerContainers& containers);
bool MoveAllItemsToInventory(State::IContainerUpdateContext& source, IPlayerContainers& containers);

} // namespace Orvane::Rules::PlayerStorageOperations

#pragma once

#include "rules/items/player_containers.h"

namespace Orvane::Rules::PlayerCraftExtensions {

// Into the inventory, and what does not fit there into one new storage element, whose items it gives back. True when
// everything found room in the inventory.
bool TryRouteToInventoryOrStorage(IPlayerContainers& router, const State::ItemList& items,
                                  State::ItemList& notAddedItems, int labelId, const std::string& label,
                                  const std::string& iconGuid);

} // namespace Orvane::Rules::PlayerCraftExtensions

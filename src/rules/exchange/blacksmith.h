#pragma once

#include "rules/exchange/config/npc_shop_registries.h"
#include "rules/exchange/exchange_results.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/player_items_transfers.h"

// A blacksmith gives an item the element of the shop, in place of the one it had.
namespace Orvane::Rules::BlacksmithServiceOperations {

// InvalidArguments for an item whose modifier slots are all taken by other kinds. Reputation is for the screen to
// check.
ExchangeStatus ForgeItem(State::SlotReference reference, Core::NpcShopId shopId, IPlayerContainers& containers,
                         IPlayerItemIndex& index, IStore& store, const NpcShopBlacksmithRegistry& shops,
                         const ItemModifierElementalRegistry& elementals);

// False for an item whose modifier slots are all taken by other kinds than the elemental.
bool CanTakeElemental(const State::Item& item, const ItemModifierElementalRegistry& elementals);

// Null for an item that the shop does not forge.
const BlacksmithRecipe* GetRecipe(const NpcShopBlacksmithEntry& config, Core::ItemId baseItemId);

// Without checks or payment.
void ApplyBlacksmith(State::SlotReference reference, IPlayerContainers& containers,
                     const ItemModifierElementalRegistry& elementals, State::Item item,
                     const NpcShopBlacksmithEntry& config);

} // namespace Orvane::Rules::BlacksmithServiceOperations

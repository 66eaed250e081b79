#pragma once

#include "rules/exchange/config/npc_shop_registries.h"
#include "rules/exchange/config/recipe_registries.h"
#include "rules/exchange/exchange_results.h"
#include "rules/items/item_creation_service.h"
#include "rules/items/player_items_transfers.h"

// A disassembly turns an accessory of a given level into another item.
namespace Orvane::Rules::AccessoryDisassembleOperations {

AccessoryDisassembleResult DisassembleAccessory(IStore& store, State::SlotReference slotReference,
                                                IPlayerContainers& containers, IPlayerItemIndex& index,
                                                IItemCreationService& itemCreation,
                                                const NpcShopAccessoryDisassembleRegistry& shops,
                                                const RecipeDisassemblyParametersRegistry& recipes,
                                                const Configuration::ItemRegistry& items);

// Null when the shop has none for the item at that level.
const RecipeDisassemblyParametersEntry* GetRecipe(const NpcShopAccessoryDisassembleRegistry& shops,
                                                  const RecipeDisassemblyParametersRegistry& recipes,
                                                  Core::ItemId itemId, std::uint16_t itemRank);

// Without checks or payment. A currency among the results goes to the purse, and only what goes to a kit counts as not
// having fit.
AccessoryDisassembleResult ReplaceItems(State::SlotReference slotReference, IPlayerContainers& containers,
                                        IStore& store, const Configuration::ItemRegistry& items,
                                        IItemCreationService& itemCreation,
                                        const RecipeDisassemblyParametersEntry& recipe);

} // namespace Orvane::Rules::AccessoryDisassembleOperations

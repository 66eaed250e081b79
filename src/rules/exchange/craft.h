#pragma once

#include "rules/exchange/config/recipe_registries.h"
#include "rules/exchange/exchange_results.h"
#include "rules/items/armor_registry.h"
#include "rules/items/item_creation_service.h"
#include "rules/items/player_items_transfers.h"

// With `isForceEquip`, crafted gear takes the place of what the player wears.
namespace Orvane::Rules::CraftOperations {

// For the recipe's items and its price in currency.
CraftResult CraftPremium(IPlayerContainers& containers, IPlayerItemIndex& index, IStore& store, Core::RecipeId recipeId,
                         bool isForceEquip, IItemCreationService& itemCreation,
                         const PlayerCraftRecipeRegistry& playerRecipes, const RecipeRegistry& recipes,
                         const Configuration::ItemRegistry& items, const ArmorRegistry& armors);

// Gives the results, and takes nothing.
CraftResult CreateAndRouteCraftedItems(IPlayerContainers& containers, bool isForceEquip,
                                       IItemCreationService& itemCreation, const Configuration::ItemRegistry& items,
                                       const ArmorRegistry& armors, const RecipeEntry& recipe);

// Of the weapons, armour, backpacks and belts among the items.
std::vector<int> GetPresetSlotIds(const State::ItemList& newItems, const Configuration::ItemRegistry& items,
                                  const ArmorRegistry& armors);

// Into the pockets, and what does not fit there into one new kit.
void UnequipItemsFromPreset(IPlayerContainers& containers, std::span<const int> presetSlotIds);

} // namespace Orvane::Rules::CraftOperations

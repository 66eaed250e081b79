#pragma once

#include "platform/base/async/task.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/config/recipe_registries.h"

namespace Orvane::Rules {

enum class RecipeType { Weapon, Armor, Other, Set };
ORVANE_ENUM(RecipeType, Weapon, Armor, Other, Set)

namespace CraftUtils {

// How many times the player can pay for the recipe; the largest int for one that asks for nothing.
int GetMaxIterationsCount(IPlayerItems& playerItems, const RecipeEntry& recipe);

// Pays in one dispatch, and ends when that is stored. Does not check that the player has enough.
Task<> SpendItemsAsync(IPlayerItems& playerItems, IStore& store,
                       std::span<const Configuration::ItemPrice> requiredItems);

} // namespace CraftUtils

namespace RecipeUtility {

// That of the first result; 0 for an unknown recipe or item.
Core::FractionId GetFractionId(Core::RecipeId recipeId, const RecipeRegistry& recipeRegistry,
                               const Configuration::ItemRegistry& itemRegistry);
RecipeType GetRecipeTypeFromItem(Configuration::ItemType itemType);

} // namespace RecipeUtility

} // namespace Orvane::Rules

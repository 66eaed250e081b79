#pragma once

#include "rules/containers/player_items_interface.h"
#include "rules/containers/target_item.h"
#include "rules/exchange/config/recipe_registries.h"

// Whether the player can pay for a recipe, where the tutorial's free crafting counts as paid.
namespace Orvane::Rules::FuseUtils {

// For `iterationsCount` crafts of the recipe's items; an unknown recipe is never affordable.
bool IsFreeOrEnoughItems(IPlayerItems& playerItems, Core::RecipeId recipeId, const RecipeRegistry& registry,
                         std::uint32_t iterationsCount);

// For a fuse: enough items that may be melted.
bool IsFreeOrEnoughItems(IPlayerItems& playerItems, Core::RecipeId recipeId,
                         const RecipeFuseParametersRegistry& registry);

// Every slot that holds a requirement at its rank, in the order of the requirements and then of the index. A slot that
// two requirements name is listed twice.
std::vector<TargetItem> GetFuseTargetItems(IPlayerItems& playerItems, const RecipeFuseParametersEntry& entry);

} // namespace Orvane::Rules::FuseUtils

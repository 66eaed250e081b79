#pragma once

#include "core/store/state.h"
#include "model/declarations.h"
#include "rules/exchange/config/recipe_registries.h"
#include "state/declarations.h"

// Which recipes of the player's craft screen are open, and which put their result on at once.
namespace Orvane::Client::Crafting::PlayerCraftRecipesUtil {

// A recipe is locked only by reputation. The diaries are passed so that a screen re-reads the answer when they change.
bool IsRecipeUnlocked(const Snapshot<State::DiariesState>& diaries, Core::RecipeId recipeId,
                      const Model::IReputationRestrictionsProvider& provider);

bool IsForceEquip(const Rules::PlayerCraftRecipeRegistry& registry, Core::RecipeId recipeId,
                  Rules::PlayerCraftType craftType);
bool IsForceEquip(const Rules::PlayerCraftRecipeEntry& entry, Rules::PlayerCraftType craftType);

} // namespace Orvane::Client::Crafting::PlayerCraftRecipesUtil

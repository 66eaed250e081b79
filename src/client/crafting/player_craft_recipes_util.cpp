/*
 * Answers questions about single recipes from the registry and the reputation provider, keeping no
 * state.
 */
#include "client/crafting/player_craft_recipes_util.h"

#include "model/reputation/restrictions_provider_interface.h"

namespace Orvane::Client::Crafting::PlayerCraftRecipesUtil {

bool IsRecipeUnlocked(const Snapshot<State::DiariesState>&, Core::RecipeId recipeId,
                      const Model::IReputationRestrictionsProvider& provider) {
    // A recipe without a restriction is open to everyone; reputation is asked about only when
    // there is one.
    const auto restriction = provider.TryGetRestriction(recipeId);
    return !restriction || provider.IsEnoughReputation(restriction->RestrictionId, restriction->ReputationLevel);
}

bool IsForceEquip(const Rules::PlayerCraftRecipeRegistry& registry, Core::RecipeId recipeId,
                  Rules::PlayerCraftType craftType) {
    // An unknown recipe gives false.
    const Rules::PlayerCraftRecipeEntry* entry = registry.TryGet(recipeId);
    return entry && IsForceEquip(*entry, craftType);
}

bool IsForceEquip(const Rules::PlayerCraftRecipeEntry& entry, Rules::PlayerCraftType craftType) {
    // The entry holds a bit mask: a mask of 3 matches craft type 1 or 2, a mask of 1 does not
    // match 2.
    return (static_cast<int>(entry.ForceEquipWithType) & static_cast<int>(craftType)) != 0;
}

} // namespace Orvane::Client::Crafting::PlayerCraftRecipesUtil

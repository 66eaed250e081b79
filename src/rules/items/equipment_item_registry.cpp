/*
 * Searches the tiers of a piece of equipment for a recipe, from tier 0 up, so the first match is
 * the lowest tier.
 */
#include "rules/items/equipment_item_registry.h"

#include "platform/base/collections/list.h"
#include "platform/base/types/type_of.h"
#include "state/equipment/equipments_state.h"

namespace Orvane::Rules::EquipmentItemRegistryUtils {

// The result holds a copy of the recipe's configuration, so it does not depend on the entry
// staying alive.
std::optional<TierRecipe> TryGetRecipeConfig(const EquipmentItemEntry& entry, Core::RecipeId recipeId) {
    for (int tier = 0; tier < CountOf(entry.TierConfigs); ++tier) {
        for (const EquipmentCraftRecipeConfig& recipe : At(entry.TierConfigs, tier).CraftConfig.CraftRecipes) {
            if (recipe.RecipeId == recipeId) {
                return TierRecipe{recipe, tier};
            }
        }
    }
    return std::nullopt;
}

// The first match wins, not the strongest: with 0.5 at tier 1 and 0.25 at tier 3, equipment of
// tier 3 still gets 0.5. A tier beyond the configured ones searches them all.
float GetCraftTimeMultiplier(const EquipmentItemEntry& entry, Core::RecipeId recipeId, int equipmentTier) {
    for (int tier = 0; tier <= equipmentTier && tier < CountOf(entry.TierConfigs); ++tier) {
        const EquipmentCraftSpeedUpRecipesConfig& speedUp = At(entry.TierConfigs, tier).SpeedUpConfig;
        if (Contains(speedUp.SpeedUpRecipes, recipeId)) {
            return speedUp.CraftTimeMultiplier;
        }
    }
    return 1;
}

Core::EquipmentId GetEquipmentId(const State::EquipmentState& source) {
    return Core::EquipmentId(source.EquipmentId.Value);
}

} // namespace Orvane::Rules::EquipmentItemRegistryUtils

ORVANE_DESCRIBE_HERE(Orvane::Rules::EquipmentItemEntry)

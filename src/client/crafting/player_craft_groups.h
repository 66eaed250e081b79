#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/ids/ids.h"
#include "platform/base/collections/ordered_set.h"
#include "platform/base/types/fields.h"
#include "rules/crafting/craft_utils.h"
#include "rules/exchange/config/recipe_registries.h"

namespace Orvane::Configuration {
struct ItemRegistry;
}

namespace Orvane::Rules {
class IItemComparer;
struct RecipeCustomVisualRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client::Crafting {

// Recipe types that share one list on the player's craft screen, in the order of the list.
struct RecipeTypeOrderGroup {
    std::vector<Rules::RecipeType> recipeTypes;

    ORVANE_FIELDS(recipeTypes)
};

struct PlayerCraftTypeRecipes {
    Rules::RecipeType Type = Rules::RecipeType::Weapon;
    std::vector<std::pair<Core::RecipeId, const Rules::RecipeEntry*>> Recipes;

    bool HasRecipe(Core::RecipeId recipeId) const;
    bool operator==(const PlayerCraftTypeRecipes&) const = default;
};

struct PlayerCraftTierRecipes {
    int Tier = 0;
    Core::FractionId FractionId;
    std::vector<PlayerCraftTypeRecipes> TypeRecipes;

    bool HasRecipe(Core::RecipeId recipeId) const;
    bool operator==(const PlayerCraftTierRecipes&) const = default;
};

// The recipes of one fraction's tab, by tier and then by type.
struct PlayerCraftFractionRecipes {
    std::vector<PlayerCraftTierRecipes> TierRecipes;

    bool HasRecipe(Core::RecipeId recipeId) const;
    // −1 when no tier holds it.
    int FindGroupIndexWithRecipe(Core::RecipeId recipeId) const;
    OrderedSet<std::int64_t> GetRecipeIds() const;
    // The default id when there are none.
    Core::RecipeId GetFirstRecipeId() const;
    bool operator==(const PlayerCraftFractionRecipes&) const = default;
};

namespace PlayerCraftCompareUtils {

int CompareRecipeGroupTiers(const PlayerCraftTierRecipes& a, const PlayerCraftTierRecipes& b);
int CompareRecipeGroupTypes(Rules::RecipeType a, Rules::RecipeType b, std::span<const RecipeTypeOrderGroup> groups);
int CompareRecipes(const Rules::IItemComparer& comparer, const Rules::RecipeEntry& a, const Rules::RecipeEntry& b);

} // namespace PlayerCraftCompareUtils

// Every recipe of the player's craft configuration in its fraction's groups, and the tabs in their order.
struct PlayerCraftGroups {
    PlayerCraftFractionRecipes DefaultTabRecipes;
    std::unordered_map<Core::FractionId, PlayerCraftFractionRecipes> RecipesMap;
    std::vector<Core::FractionId> OrderedFractions;
    std::shared_ptr<const std::unordered_map<Core::FractionId, OrderedSet<std::int64_t>>> FractionToSuitableIds;
};

struct PlayerCraftGroupSources {
    const Rules::PlayerCraftRecipeRegistry& PlayerCraftRecipes;
    const Rules::RecipeRegistry& Recipes;
    const Configuration::ItemRegistry& Items;
    const Rules::RecipeCustomVisualRegistry& CustomVisuals;
    const Rules::IItemComparer& Comparer;
    std::span<const RecipeTypeOrderGroup> TypeOrderGroups;
    std::span<const Core::FractionId> TabsOrder;
};

PlayerCraftGroups BuildPlayerCraftGroups(const PlayerCraftGroupSources& sources);

} // namespace Orvane::Client::Crafting

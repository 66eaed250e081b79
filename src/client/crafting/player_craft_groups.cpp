/*
 * Files the recipes of the player's craft configuration by fraction, tier and type, sorts them,
 * and answers lookups over the result. BuildPlayerCraftGroups works in three passes: it places
 * each recipe with the group finders, sorts each fraction, then copies the sorted tiers into the
 * default tab while it fills the tab order and the id sets. The lists hold pointers to entries of
 * the recipe registry, so that registry must outlive the groups and keep its entries in place.
 * Where a comparer returns 0, the stable sorts keep the earlier order.
 */
#include "client/crafting/player_craft_groups.h"

#include <algorithm>

#include "configuration/core/item_registry.h"
#include "platform/base/collections/sort.h"
#include "rules/client_core/recipe_custom_visual_registry.h"
#include "rules/inventory/item_comparer.h"

namespace Orvane::Client::Crafting {

bool PlayerCraftTypeRecipes::HasRecipe(Core::RecipeId recipeId) const {
    return std::ranges::any_of(Recipes, [&](const auto& recipe) { return recipe.first == recipeId; });
}

bool PlayerCraftTierRecipes::HasRecipe(Core::RecipeId recipeId) const {
    return std::ranges::any_of(TypeRecipes, [&](const auto& group) { return group.HasRecipe(recipeId); });
}

bool PlayerCraftFractionRecipes::HasRecipe(Core::RecipeId recipeId) const {
    return FindGroupIndexWithRecipe(recipeId) >= 0;
}

// The index is a position in this TierRecipes in its present order. The default tab merges the
// tiers of several fractions, so the same recipe can have another index there.
int PlayerCraftFractionRecipes::FindGroupIndexWithRecipe(Core::RecipeId recipeId) const {
    for (std::size_t index = 0; index < TierRecipes.size(); ++index) {
        if (TierRecipes[index].HasRecipe(recipeId)) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

OrderedSet<std::int64_t> PlayerCraftFractionRecipes::GetRecipeIds() const {
    OrderedSet<std::int64_t> ids;
    for (const PlayerCraftTierRecipes& tier : TierRecipes) {
        for (const PlayerCraftTypeRecipes& type : tier.TypeRecipes) {
            for (const auto& recipe : type.Recipes) {
                ids.Add(recipe.first.Value);
            }
        }
    }
    return ids;
}

Core::RecipeId PlayerCraftFractionRecipes::GetFirstRecipeId() const {
    // Each test guards a front() call below, which is undefined on an empty vector.
    // BuildPlayerCraftGroups puts a recipe into each group as soon as it makes it, so for its
    // results an empty TierRecipes is the case that ends here.
    if (TierRecipes.empty() || TierRecipes.front().TypeRecipes.empty() ||
        TierRecipes.front().TypeRecipes.front().Recipes.empty()) {
        return {};
    }
    return TierRecipes.front().TypeRecipes.front().Recipes.front().first;
}

namespace PlayerCraftCompareUtils {

int CompareRecipeGroupTiers(const PlayerCraftTierRecipes& a, const PlayerCraftTierRecipes& b) {
    // Two comparisons give −1, 0 or 1 and cannot overflow as a subtraction could: tiers 1 and 3
    // give 0 − 1 = −1.
    return (a.Tier > b.Tier) - (a.Tier < b.Tier);
}

namespace {

int OrderGroupOf(Rules::RecipeType type, std::span<const RecipeTypeOrderGroup> groups) {
    for (std::size_t index = 0; index < groups.size(); ++index) {
        if (std::ranges::find(groups[index].recipeTypes, type) != groups[index].recipeTypes.end()) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

} // namespace

// A type that no group names has index −1 and comes before the grouped ones; two such types tie.
// With the groups {Weapon} and {Set}, Weapon against Set compares 0 with 1 and gives −1.
int CompareRecipeGroupTypes(Rules::RecipeType a, Rules::RecipeType b, std::span<const RecipeTypeOrderGroup> groups) {
    if (a == b) {
        return 0;
    }
    const int first = OrderGroupOf(a, groups);
    const int second = OrderGroupOf(b, groups);
    return (first > second) - (first < second);
}

int CompareRecipes(const Rules::IItemComparer& comparer, const Rules::RecipeEntry& a, const Rules::RecipeEntry& b) {
    const bool isRichA = a.RequirementItems.size() >= 2;
    const bool isRichB = b.RequirementItems.size() >= 2;
    if (!isRichA || !isRichB) {
        // Recipes with two or more requirement items come first: if a has one and b has three,
        // this is 1 − 0 = 1 and a goes after b. Two recipes below that limit tie, and their
        // results are not compared.
        return isRichB - isRichA;
    }
    if (a.ResultItems.empty() || b.ResultItems.empty()) {
        return 0;
    }
    return comparer.CompareItems(a.ResultItems.front(), b.ResultItems.front(), false);
}

} // namespace PlayerCraftCompareUtils

namespace {

// The first group that names the type wins, as in OrderGroupOf, so filing and sorting agree even
// if a type is listed twice.
const RecipeTypeOrderGroup* FindOrderGroup(Rules::RecipeType type, std::span<const RecipeTypeOrderGroup> groups) {
    for (const RecipeTypeOrderGroup& group : groups) {
        if (std::ranges::find(group.recipeTypes, type) != group.recipeTypes.end()) {
            return &group;
        }
    }
    return nullptr;
}

// Types of one order group share a list, which keeps the type of the recipe that opened it. With a
// group {Weapon, Set}, a Weapon recipe opens a Weapon list and a later Set recipe joins it.
// SortFraction ranks the list by that kept type.
PlayerCraftTypeRecipes& TypeGroupFor(PlayerCraftTierRecipes& tier, Rules::RecipeType type,
                                     std::span<const RecipeTypeOrderGroup> groups) {
    const RecipeTypeOrderGroup* orderGroup = FindOrderGroup(type, groups);
    for (PlayerCraftTypeRecipes& group : tier.TypeRecipes) {
        const bool isShared =
            orderGroup && std::ranges::find(orderGroup->recipeTypes, group.Type) != orderGroup->recipeTypes.end();
        if (isShared || group.Type == type) {
            return group;
        }
    }
    // The reference is good until the next append to TypeRecipes, so callers should use it at
    // once.
    return tier.TypeRecipes.emplace_back(PlayerCraftTypeRecipes{.Type = type});
}

// The fraction is stored in the tier group as well, because the default tab mixes tiers of
// different fractions and the screen names the fraction of each.
PlayerCraftTierRecipes& TierGroupFor(PlayerCraftFractionRecipes& fraction, int tier, Core::FractionId fractionId) {
    for (PlayerCraftTierRecipes& group : fraction.TierRecipes) {
        if (group.Tier == tier) {
            return group;
        }
    }
    return fraction.TierRecipes.emplace_back(PlayerCraftTierRecipes{.Tier = tier, .FractionId = fractionId});
}

void SortFraction(PlayerCraftFractionRecipes& fraction, const PlayerCraftGroupSources& sources) {
    using namespace PlayerCraftCompareUtils;
    StableSort(fraction.TierRecipes, [](const auto& a, const auto& b) { return CompareRecipeGroupTiers(a, b) < 0; });
    for (PlayerCraftTierRecipes& tier : fraction.TierRecipes) {
        StableSort(tier.TypeRecipes, [&](const auto& a, const auto& b) {
            return CompareRecipeGroupTypes(a.Type, b.Type, sources.TypeOrderGroups) < 0;
        });
        for (PlayerCraftTypeRecipes& type : tier.TypeRecipes) {
            StableSort(type.Recipes, [&](const auto& a, const auto& b) {
                return CompareRecipes(sources.Comparer, *a.second, *b.second) < 0;
            });
        }
    }
}

} // namespace

PlayerCraftGroups BuildPlayerCraftGroups(const PlayerCraftGroupSources& sources) {
    PlayerCraftGroups groups;
    // The map has no order of its own, so the order in which fractions first appear is kept here.
    // It also settles ties between fractions in the tab sort below.
    std::vector<Core::FractionId> mapOrder;
    for (const auto& [recipeId, entry] : sources.PlayerCraftRecipes) {
        const Rules::RecipeEntry& recipe = sources.Recipes.Get(recipeId);
        Core::FractionId fraction;
        // Set remains the type of a recipe with a custom visual entry; the other branch replaces
        // it.
        Rules::RecipeType type = Rules::RecipeType::Set;
        int tier = 0;
        if (const Rules::RecipeCustomVisualEntry* custom = sources.CustomVisuals.TryGet(recipeId)) {
            fraction = custom->Fraction;
            tier = custom->Tier;
        } else {
            // The first result item alone decides fraction, type and tier, so a recipe without a
            // custom visual must have at least one result.
            const Configuration::ItemEntry& item = sources.Items.Get(recipe.ResultItems.at(0).Id);
            fraction = item.Fraction;
            type = Rules::RecipeUtility::GetRecipeTypeFromItem(item.Type);
            tier = item.Tier;
        }
        // This test must come before operator[] below, which inserts the fraction and would make
        // it look already known.
        if (!groups.RecipesMap.contains(fraction)) {
            mapOrder.push_back(fraction);
        }
        PlayerCraftTierRecipes& tierGroup = TierGroupFor(groups.RecipesMap[fraction], tier, fraction);
        TypeGroupFor(tierGroup, type, sources.TypeOrderGroups).Recipes.emplace_back(recipeId, &recipe);
    }
    // The default tab receives copies of the tier groups, so they must be sorted before the
    // copying starts.
    for (const Core::FractionId fraction : mapOrder) {
        SortFraction(groups.RecipesMap[fraction], sources);
    }
    // A fraction that the tab order does not name comes first.
    const auto position = [&](Core::FractionId fraction) {
        const auto found = std::ranges::find(sources.TabsOrder, fraction);
        return found == sources.TabsOrder.end() ? -1 : static_cast<int>(found - sources.TabsOrder.begin());
    };
    std::vector<Core::FractionId> fractions = mapOrder;
    // With the tab order 3, 1 and the fractions seen as 0, 1, 3, 7, the positions are −1, 1, 0, −1
    // and the result is 0, 7, 3, 1.
    StableSort(fractions, [&](Core::FractionId a, Core::FractionId b) { return position(a) < position(b); });
    auto suitable = std::make_shared<std::unordered_map<Core::FractionId, OrderedSet<std::int64_t>>>();
    for (const Core::FractionId fraction : fractions) {
        const PlayerCraftFractionRecipes& recipes = groups.RecipesMap.at(fraction);
        for (const PlayerCraftTierRecipes& tier : recipes.TierRecipes) {
            groups.DefaultTabRecipes.TierRecipes.push_back(tier);
        }
        // Recipes of no fraction have no tab of their own: the tab of fraction 0 is that of every recipe.
        if (fraction.Value != 0) {
            // Fraction 0 is left out of the tabs and the id sets, yet its recipes stay in
            // RecipesMap and in the default tab.
            groups.OrderedFractions.push_back(fraction);
            suitable->emplace(fraction, recipes.GetRecipeIds());
        }
    }
    groups.FractionToSuitableIds = std::move(suitable);
    // Groups of the same tier are not merged; they keep the order of the fractions. If fractions 3
    // and 1 both have tiers 1 and 2, the tab shows tier 1 of 3, tier 1 of 1, tier 2 of 3, tier 2
    // of 1.
    StableSort(groups.DefaultTabRecipes.TierRecipes, [](const auto& a, const auto& b) { return a.Tier < b.Tier; });
    return groups;
}

} // namespace Orvane::Client::Crafting

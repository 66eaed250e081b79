/*
 * Works out how often a recipe can be paid for, pays prices, and classifies recipes by fraction
 * and item type. The count and the payment are separate steps, so a caller compares first and
 * spends afterwards.
 */
#include "rules/crafting/craft_utils.h"

#include "core/store/store.h"
#include "platform/base/collections/list.h"
#include "rules/items/player_items_transfers.h"

namespace Orvane::Rules {

int CraftUtils::GetMaxIterationsCount(IPlayerItems& playerItems, const RecipeEntry& recipe) {
    std::int64_t iterations = std::numeric_limits<int>::max();
    for (const Configuration::ItemPrice& price : recipe.RequirementItems) {
        const std::int64_t held = static_cast<int>(GetItemCount(playerItems, price.Id));
        // The scarcest item decides: 7 held at 3 each allow 2 crafts, 10 held at 2 each allow 5,
        // so the answer is 2. A price of zero gives 0 crafts rather than no limit, which also
        // keeps the division from being by zero.
        iterations = std::min(iterations, price.Count == 0 ? 0 : held / static_cast<int>(price.Count));
    }
    return static_cast<int>(iterations);
}

Task<> CraftUtils::SpendItemsAsync(IPlayerItems& playerItems, IStore& store,
                                   std::span<const Configuration::ItemPrice> requiredItems) {
    StoreEvents events;
    for (const auto& context : SpendItemsFromContainers(playerItems, playerItems, requiredItems, 1)) {
        // Taking the events clears each context, so from here until the dispatch they exist only
        // in this list.
        std::ranges::move(context->GetUpdateEventsAndClearContext(), std::back_inserter(events));
    }
    return store.DispatchAsync(std::move(events));
}

Core::FractionId RecipeUtility::GetFractionId(Core::RecipeId recipeId, const RecipeRegistry& recipeRegistry,
                                              const Configuration::ItemRegistry& itemRegistry) {
    const RecipeEntry* recipe = recipeRegistry.TryGet(recipeId);
    return recipe ? itemRegistry.GetOrDefault(FirstOf(recipe->ResultItems).Id).Fraction : Core::FractionId();
}

RecipeType RecipeUtility::GetRecipeTypeFromItem(Configuration::ItemType itemType) {
    switch (itemType) {
    case Configuration::ItemType::Weapon:
        return RecipeType::Weapon;
    case Configuration::ItemType::Armor:
        return RecipeType::Armor;
    // Set is never returned, since no item type leads to it.
    default:
        return RecipeType::Other;
    }
}

} // namespace Orvane::Rules

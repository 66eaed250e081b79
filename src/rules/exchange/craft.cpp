/*
 * Crafts a recipe for currency and materials and hands the results to the player. CraftPremium
 * checks and pays, then CreateAndRouteCraftedItems makes the items and, when asked to equip them,
 * has GetPresetSlotIds find their slots and UnequipItemsFromPreset empty those before the
 * delivery. Items taken off go to the pockets, and what finds no room there goes to a new storage
 * element.
 */
#include "rules/exchange/craft.h"

#include "rules/exchange/exchange_steps.h"
#include "rules/items/inventory_utils.h"
#include "state/containers/container_operations.h"
#include "state/containers/container_updates.h"

namespace Orvane::Rules::CraftOperations {

CraftResult CraftPremium(IPlayerContainers& containers, IPlayerItemIndex& index, IStore& store, Core::RecipeId recipeId,
                         bool isForceEquip, IItemCreationService& itemCreation,
                         const PlayerCraftRecipeRegistry& playerRecipes, const RecipeRegistry& recipes,
                         const Configuration::ItemRegistry& items, const ArmorRegistry& armors) {
    const PlayerCraftRecipeEntry* playerRecipe = playerRecipes.TryGet(recipeId);
    const RecipeEntry* recipe = recipes.TryGet(recipeId);
    // The id has to be in both tables: one holds the currency price, the other the materials and
    // results.
    if (!playerRecipe || !recipe) {
        return {ExchangeStatus::NoRecipe};
    }
    if (const auto status = ExchangeSteps::CheckPrice(index, playerRecipe->CurrencyPrice, recipe->RequirementItems);
        status != ExchangeStatus::Success) {
        return {status};
    }

    // The materials leave the containers before the results arrive, so the delivery can use the
    // room they took.
    SpendItems(containers, index, recipe->RequirementItems, 1);
    SpendCurrency(store, playerRecipe->CurrencyPrice);
    return CreateAndRouteCraftedItems(containers, isForceEquip, itemCreation, items, armors, *recipe);
}

CraftResult CreateAndRouteCraftedItems(IPlayerContainers& containers, bool isForceEquip,
                                       IItemCreationService& itemCreation, const Configuration::ItemRegistry& items,
                                       const ArmorRegistry& armors, const RecipeEntry& recipe) {
    const CraftResult result{.ResultItems = itemCreation.CreateItems(recipe.ResultItems)};
    // Delivery fills the preset before the pockets, so emptying the slots is all it takes.
    if (isForceEquip) {
        UnequipItemsFromPreset(containers, GetPresetSlotIds(result.ResultItems, items, armors));
    }
    ExchangeSteps::Deliver(containers, result.ResultItems);
    return result;
}

std::vector<int> GetPresetSlotIds(const State::ItemList& newItems, const Configuration::ItemRegistry& items,
                                  const ArmorRegistry& armors) {
    std::vector<int> slotIds;
    for (const State::Item& item : newItems) {
        // A negative id means that the item has no place in the preset. Leaving it out matters, as
        // UnequipItemsFromPreset casts the ids to an unsigned type.
        if (const int slotId = InventoryUtils::GetPresetSlotIdForItemId(items, item.Id, armors); slotId >= 0) {
            slotIds.push_back(slotId);
        }
    }
    return slotIds;
}

void UnequipItemsFromPreset(IPlayerContainers& containers, std::span<const int> presetSlotIds) {
    const auto preset = GetPresetContainer(containers);
    ClosingScope presetUpdate = preset->DispatchOnClose();
    const auto pockets = GetPocketsContainer(containers);
    ClosingScope pocketsUpdate = pockets->DispatchOnClose();

    State::ItemList setAside;
    for (const int id : presetSlotIds) {
        const auto slotId = static_cast<std::uint16_t>(id);
        const State::Slot item = GetSlot(*preset, slotId);
        // Two results for the same slot give its id twice; the second time, the slot is already
        // empty.
        if (IsEmpty(item)) {
            continue;
        }
        // If 3 of a stack of 5 fit in the pockets, left is 2: those go to setAside, and the whole
        // stack then leaves the preset.
        if (const std::uint32_t left = AddItem(*pockets, *item, true); left > 0) {
            setAside.push_back(Copy(*item, left));
        }
        RemoveByIndex(*preset, slotId, *item);
    }
    if (!setAside.empty()) {
        containers.CreateStorageElement(setAside, 0, "", "");
    }
    // Both updates stay open until all the slots are handled, and the pockets close before the
    // preset.
    pocketsUpdate.Close();
    presetUpdate.Close();
}

} // namespace Orvane::Rules::CraftOperations

/*
 * Takes an accessory apart at a price: finds the item, picks the recipe, checks the price, pays,
 * then swaps the item for the recipe's result. DisassembleAccessory runs these steps in that
 * order, with GetRecipe for the choice and ReplaceItems for the swap. Each refusal returns before
 * Spend, so a refused call leaves the purse and the containers as they were.
 */
#include "rules/exchange/accessory_disassembly.h"

#include "rules/exchange/exchange_steps.h"

namespace Orvane::Rules::AccessoryDisassembleOperations {

AccessoryDisassembleResult DisassembleAccessory(IStore& store, State::SlotReference slotReference,
                                                IPlayerContainers& containers, IPlayerItemIndex& index,
                                                IItemCreationService& itemCreation,
                                                const NpcShopAccessoryDisassembleRegistry& shops,
                                                const RecipeDisassemblyParametersRegistry& recipes,
                                                const Configuration::ItemRegistry& items) {
    const State::Slot item = TryGetItem(containers, slotReference);
    if (IsEmpty(item)) {
        return {ExchangeStatus::NoItem};
    }
    const RecipeDisassemblyParametersEntry* recipe = GetRecipe(shops, recipes, item->Id, item->Rank);
    if (!recipe) {
        return {ExchangeStatus::NoRecipe};
    }
    // Both halves of the price are checked before either is taken, so a player with the currency
    // but too little of the resource loses nothing.
    if (const auto status = ExchangeSteps::CheckPrice(index, recipe->CurrencyCost, recipe->ResourceCost);
        status != ExchangeStatus::Success) {
        return {status};
    }

    Spend(containers, index, store, recipe->CurrencyCost, recipe->ResourceCost);
    return ReplaceItems(slotReference, containers, store, items, itemCreation, *recipe);
}

const RecipeDisassemblyParametersEntry* GetRecipe(const NpcShopAccessoryDisassembleRegistry& shops,
                                                  const RecipeDisassemblyParametersRegistry& recipes,
                                                  Core::ItemId itemId, std::uint16_t itemRank) {
    for (const Core::RecipeId id : shops.GetSingleton().Recipes) {
        const RecipeDisassemblyParametersEntry& recipe = recipes.Get(id);
        // The rank must match exactly: a recipe for rank 3 is not found for the same item at rank
        // 4.
        if (recipe.OriginalItem.Id == itemId && recipe.OriginalItem.Rank == itemRank) {
            return &recipe;
        }
    }
    return nullptr;
}

AccessoryDisassembleResult ReplaceItems(State::SlotReference slotReference, IPlayerContainers& containers,
                                        IStore& store, const Configuration::ItemRegistry& items,
                                        IItemCreationService& itemCreation,
                                        const RecipeDisassemblyParametersEntry& recipe) {
    AccessoryDisassembleResult result{.Items = itemCreation.CreateItems(recipe.ResultItem)};
    // The accessory goes before the delivery, so its slot is already empty when Deliver places the
    // result.
    RemoveByReference(containers, slotReference);
    result.HasFitInInventory = ExchangeSteps::Deliver(containers, store, items, result.Items);
    return result;
}

} // namespace Orvane::Rules::AccessoryDisassembleOperations

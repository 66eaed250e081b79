/*
 * Checks and runs the player's crafts, with one entry point for both kinds of payment. The craft
 * methods make no space or price test of their own, which is why Validate has to come first.
 * CraftAsync then either changes playerItems at once or sends the craft through the transaction
 * orchestrator, and reads the Status of the result to decide on the event. A free recipe stays on
 * the client whichever type is asked for.
 */
#include "client/crafting/player_craft_controller.h"

#include "core/container/group_component.h"
#include "model/crafting/player_craft_events.h"
#include "rules/exchange/craft.h"
#include "state/equipment/equipments_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"

namespace Orvane::Client::Crafting {

using Rules::CraftResult;
using Rules::ExchangeStatus;
using Rules::PlayerCraftType;

CraftValidation PlayerCraftController::Validate(Core::RecipeId recipeId, PlayerCraftType type, bool isForceEquip) {
    const Rules::RecipeEntry& recipe = recipeRegistry->Get(recipeId);
    // These items serve just the space test and are dropped afterwards; a craft creates its own.
    const State::ItemList created = itemCreationService->CreateItems(recipe.ResultItems);
    // Space is tested before the price, so a craft that fails on both reports NotEnoughSpace. A
    // forced equip skips this test.
    if (!isForceEquip && !Rules::IsEnoughSpace(*playerItems, created)) {
        return CraftValidation::NotEnoughSpace;
    }
    const Rules::PlayerCraftRecipeEntry& playerRecipe = playerCraftRecipeRegistry->Get(recipeId);
    // The shared rule takes a currency craft's items as well as its price, so without them it is refused.
    const bool hasItems = Rules::IsEnoughItems(*playerItems, recipe.RequirementItems, 1);
    // A balance equal to the price is enough: 50 held against a price of 50 passes, 49 does not.
    const bool isEnough = type == PlayerCraftType::Currency
                              ? hasItems && playerItems->GetCurrencyCount(playerRecipe.CurrencyPrice.Id) >=
                                                playerRecipe.CurrencyPrice.Count
                              : hasItems;
    // The condition reads as (isEnough || IsFree), so a free recipe needs neither items nor
    // currency. It must still have passed the space test above.
    return isEnough || playerItems->IsFree(recipeId) ? CraftValidation::Valid : CraftValidation::NotEnoughRequiredItems;
}

// Any type other than Normal takes the premium path. The group component is used after the
// co_await, so the controller must still be alive when the coroutine resumes.
Task<CraftResult> PlayerCraftController::CraftAsync(Core::RecipeId recipeId, PlayerCraftType type, bool isForceEquip) {
    const CraftResult result = type == PlayerCraftType::Normal ? CraftNormal(recipeId, isForceEquip)
                                                               : co_await CraftPremiumAsync(recipeId, isForceEquip);
    if (result.Status == ExchangeStatus::Success) {
        groupComponent->Send(Model::PlayerItemCraftedEvent{.Recipe = recipeId, .CraftType = type});
    }
    co_return result;
}

CraftResult PlayerCraftController::CraftNormal(Core::RecipeId recipeId, bool isForceEquip) {
    const Rules::RecipeEntry& recipe = recipeRegistry->Get(recipeId);
    if (!playerItems->IsFree(recipeId)) {
        // The cost is taken before the results are routed into the same playerItems.
        Rules::SpendItems(*playerItems, recipe.RequirementItems, 1);
    }
    CraftResult result = Rules::CraftOperations::CreateAndRouteCraftedItems(
        *playerItems, isForceEquip, *itemCreationService, *itemRegistry, *armorRegistry, recipe);
    // This path has no failure branch, and without Success here CraftAsync would not announce the
    // craft.
    result.Status = ExchangeStatus::Success;
    return result;
}

Task<CraftResult> PlayerCraftController::CraftPremiumAsync(Core::RecipeId recipeId, bool isForceEquip) {
    // With nothing to pay there is no transaction: the items are created on the client as in
    // CraftNormal, without the spending step.
    if (playerItems->IsFree(recipeId)) {
        CraftResult result = Rules::CraftOperations::CreateAndRouteCraftedItems(
            *playerItems, isForceEquip, *itemCreationService, *itemRegistry, *armorRegistry,
            recipeRegistry->Get(recipeId));
        result.Status = ExchangeStatus::Success;
        co_return result;
    }
    // The lambda captures this local reference by value, so the request does not have to reach the
    // API through the controller.
    const Ref<Services::ICraftServiceApi> api = craftServiceApi;
    co_return co_await transactionOrchestrator->ProcessTransactionAsync<CraftResult>(
        {this, [api, recipeId, isForceEquip] { return api->CraftPremiumAsync(recipeId, isForceEquip); }},
        [](const CraftResult& answer) { return answer.Status == ExchangeStatus::Success; },
        Services::StateTypes<State::CurrencyState, State::PlayerInventoryState, State::PlayerStorageState,
                             State::EquipmentsState>());
}

} // namespace Orvane::Client::Crafting

/*
 * Shows one recipe with its item price, its currency price and its craft timer. OnStateChanges
 * looks the recipe up, works out whether it is free and passes the results to the child components
 * and the internal state. OnRender then reads that internal state to choose which parts are
 * visible and clickable. Clicks go straight to the callbacks in the current state.
 */
#include "client/crafting/crafting_recipe.h"

#include "client/common/currency_buttons.h"
#include "rules/items/player_items_index.h"
#include "ui/progress/cooldown_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Crafting {

bool HasRequiredItems(const Rules::EquatablePlayerItems& playerItems, const Rules::RecipeEntry& recipe) {
    if (!playerItems.Value) {
        return true;
    }
    // A recipe with an empty requirement list passes, as all_of is true for no elements.
    return std::ranges::all_of(recipe.RequirementItems, [&](const Configuration::ItemPrice& price) {
        return Rules::IsEnoughItems(*playerItems, price);
    });
}

void CraftingRecipeUIComponent::OnCreate() {
    // The handlers read currentState at the moment of the click, so callbacks replaced by a later
    // state are used without subscribing again.
    craftButton->OnClick.Subscribe(this, [this] { currentState.OnCraftClick(); });
    UpdateComponent(currencyButtonUIComponent)->OnClick = {this, [this] { currentState.OnCurrencyCraftClick(); }};
    UpdateComponent(requirementItemsContainer)->OnItemClick = {
        this,
        [this](Core::ItemId item, const Handle<Canvas::RectTransform>& rect) { currentState.OnItemClick(item, rect); }};
}

void CraftingRecipeUIComponent::OnStateChanges() {
    // An id of 0 means that no recipe is selected. The child components then keep the values they
    // were last given.
    if (currentState.SelectedRecipe.Value == 0 || !currentState.RecipeRegistry) {
        return;
    }
    const Rules::RecipeEntry& recipe = currentState.RecipeRegistry->Get(currentState.SelectedRecipe);
    const bool isFree = currentState.PlayerItems.Value && currentState.PlayerItems->IsFree(currentState.SelectedRecipe);
    {
        const auto edit = UpdateInternalState();
        // This points at the registry's own entry rather than a copy, so it is good only while the
        // registry keeps that entry.
        edit->RecipeEntry = &recipe;
        edit->IsFreeCraft = isFree;
    }
    {
        const auto edit = UpdateComponent(requirementItemsContainer);
        edit->RequirementItems = UI::SharedList<Configuration::ItemPrice>(recipe.RequirementItems);
        edit->IsFree = isFree;
        edit->PlayerItems = currentState.PlayerItems;
        edit->ItemVisualRegistry = currentState.ItemVisualRegistry;
    }
    UpdateComponent(timerProgress, {.IsActive = currentState.CraftState.IsCrafting,
                                    .StartTime = currentState.CraftState.StartCraftTime,
                                    .EndTime = currentState.CraftState.EndCraftTime,
                                    .TimeProvider = currentState.TimeProvider,
                                    .PlayerState = currentState.PlayerState});
    const Configuration::CurrencyItem& price = currentState.CurrencyPrice;
    // The currency button is left as it was here, since OnRender hides it for a price without an
    // id.
    if (price.Id.Value == 0) {
        return;
    }
    const std::uint32_t* found =
        currentState.CurrencyState ? currentState.CurrencyState->Currency.Find(price.Id) : nullptr;
    // An unknown currency counts as none held: a price of 50 is then too much, while a price of 0
    // is still met.
    const std::uint32_t held = found ? *found : 0;
    const auto edit = UpdateComponent(currencyButtonUIComponent);
    edit->CurrencyItem = price;
    edit->IsFree = isFree;
    edit->IsEnoughItems = held >= price.Count;
    // A currency craft that takes the recipe's items too is not offered without them. One that takes only the
    // currency is offered whatever the items, its price drawn short when the currency is.
    edit->IsDisable = currencyCraftTakesItems && !isFree && !HasRequiredItems(currentState.PlayerItems, recipe);
    edit->ItemVisualRegistry = currentState.ItemVisualRegistry;
}

void CraftingRecipeUIComponent::OnRender() {
    // RecipeEntry is null until OnStateChanges has found a recipe.
    if (currentState.SelectedRecipe.Value == 0 || !internalState.RecipeEntry) {
        return;
    }
    const bool isBlocked = IsBlocked();
    blockToggler->SetVisible(isBlocked);
    recipeToggler->SetVisible(!isBlocked);
    blockedText->SetText(currentState.BlockedMessage);
    progressRoot->SetActive(currentState.CraftState.IsCrafting);
    buttonsRoot->SetActive(!currentState.CraftState.IsCrafting);
    const bool isEnough = HasRequiredItems(currentState.PlayerItems, *internalState.RecipeEntry);
    // A free craft needs no items, but a blocked recipe cannot be crafted even when it is free.
    craftButton->SetInteractable(!isBlocked && (internalState.IsFreeCraft || isEnough));
    currencyPriceToggler->SetVisible(!isBlocked && currentState.CurrencyPrice.Id.Value != 0);
}

} // namespace Orvane::Client::Crafting

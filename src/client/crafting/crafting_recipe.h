#pragma once

#include <string>

#include "client/common/common_buttons.h"
#include "client/crafting/recipe_requirement_items.h"
#include "client/declarations.h"
#include "configuration/core/currency_item.h"
#include "core/time/time_provider_interface.h"
#include "model/crafting/free_craft_state.h"
#include "rules/exchange/config/recipe_registries.h"
#include "state/inventory/currency_state.h"
#include "state/player/player_state.h"
#include "ui/core/ui_component.h"

namespace Orvane::UI {
class ProgressTimerUIComponent;
class ViewToggler;
} // namespace Orvane::UI

namespace Orvane::Client::Crafting {

struct CraftingRecipeCurrentState {
    // Replaces the craft controls when it is not empty.
    std::string BlockedMessage;
    Core::RecipeId SelectedRecipe;
    Common::CraftingState CraftState;
    Rules::EquatablePlayerItems PlayerItems;
    // An id of 0 for a recipe that is not crafted for currency.
    Configuration::CurrencyItem CurrencyPrice;
    Action OnCraftClick;
    Action OnCurrencyCraftClick;
    RequirementItemClick OnItemClick;
    Snapshot<Model::FreeCraftRecipesState> FreeCraft;
    Snapshot<State::CurrencyState> CurrencyState;
    Ref<Rules::RecipeRegistry> RecipeRegistry;
    Ref<Rules::ItemVisualRegistry> ItemVisualRegistry;
    Handle<Core::ITimeProvider> TimeProvider;
    Snapshot<State::PlayerState> PlayerState;
};

struct CraftingRecipeInternalState {
    bool IsFreeCraft = false;
    const Rules::RecipeEntry* RecipeEntry = nullptr;
};

// Whether the player holds every item that one craft of the recipe takes; true while the items are not known.
bool HasRequiredItems(const Rules::EquatablePlayerItems& playerItems, const Rules::RecipeEntry& recipe);

// A recipe's price in items beside its craft button and its price in currency, the progress while it is crafted, or
// the reason why it cannot be.
class CraftingRecipeUIComponent final
    : public UI::UIComponent<CraftingRecipeCurrentState, CraftingRecipeInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    bool IsBlocked() const { return !currentState.BlockedMessage.empty(); }

    Handle<RecipeRequirementItemsContainerUIComponent> requirementItemsContainer;
    Handle<UI::ViewToggler> recipeToggler;
    Handle<SceneObject> progressRoot;
    Handle<UI::ProgressTimerUIComponent> timerProgress;
    Handle<SceneObject> buttonsRoot;
    Handle<Canvas::Button> craftButton;
    Handle<UI::ViewToggler> currencyPriceToggler;
    Handle<Common::CurrencyButtonUIComponent> currencyButtonUIComponent;
    Handle<UI::ViewToggler> blockToggler;
    Handle<Canvas::Text> blockedText;
    // Whether the craft for currency also takes the recipe's items, and so is not offered without them. A station's
    // upgrade for gems takes only the gems.
    bool currencyCraftTakesItems = true;

    ORVANE_FIELDS(requirementItemsContainer, recipeToggler, progressRoot, timerProgress, buttonsRoot, craftButton,
                  currencyPriceToggler, currencyButtonUIComponent, blockToggler, blockedText, currencyCraftTakesItems)
};

} // namespace Orvane::Client::Crafting

/*
 * Declares the three panels that describe and craft the selected recipe: one for a single result
 * item, one for the look of a set, and one for a set's items and its craft button. The screen
 * writes their current state; a panel derives its internal state from that and then draws. Clicks
 * return to the screen through callbacks in the current state, so the panels neither craft nor
 * open popups themselves. Registry types are forward declared only, as the states hold them by Ref
 * or pointer.
 */
#pragma once

#include <string>

#include "battle/core/parameters/unit_parameters.h"
#include "battle/declarations.h"
#include "client/common/common_buttons.h"
#include "client/declarations.h"
#include "client/item_widgets/item_preview_click.h"
#include "configuration/core/currency_item.h"
#include "core/time/time_provider_interface.h"
#include "platform/canvas/declarations.h"
#include "rules/containers/player_items_interface.h"
#include "state/inventory/currency_state.h"
#include "state/items/item.h"
#include "state/player/player_state.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Rules {
struct ItemCategoryVisualRegistry;
struct ItemVisualParameters;
} // namespace Orvane::Rules

namespace Orvane::Battle {
struct FractionVisualEntry;
}

namespace Orvane::UI {
class ProgressTimerUIComponent;
}

namespace Orvane::Model {
struct FreeCraftRecipesState;
} // namespace Orvane::Model

namespace Orvane::Rules {
struct PlayerCraftRecipeEntry;
struct RecipeCustomVisualEntry;
struct RecipeCustomVisualRegistry;
struct RecipeEntry;
} // namespace Orvane::Rules

namespace Orvane::Client::ItemWidgets {
class ItemPreviewWithInfoContainerUIComponent;
} // namespace Orvane::Client::ItemWidgets

namespace Orvane::Client::Crafting {
struct PlayerCraftContext;
} // namespace Orvane::Client::Crafting

namespace Orvane::Client::Tooltips {
class ItemDetailedInfoRegistries;
class ItemInfoTooltipAttributesUIComponent;
class ItemInfoTooltipParametersContainerUIComponent;
} // namespace Orvane::Client::Tooltips

namespace Orvane::Client::Crafting {

using AreaClick = Callback<void(const Handle<Canvas::RectTransform>&)>;

struct PlayerCraftResultItemDescriptionCurrentState {
    // An id of 0 means that there is no item; the panel then derives and draws nothing new.
    State::Item Item;
    // The player's own attack speed: a change of it derives the panel again, whose rows read the weapon's own speed.
    Battle::AttackSpeedParameter PlayerAttackSpeedParameter;
    // Called with infoRectTarget, which tells the screen where the item's tooltip belongs.
    AreaClick OnResultPreviewClick;
    Ref<Tooltips::ItemDetailedInfoRegistries> Registries;
    // May be null, in which case the parameters are listed without a category.
    Ref<Rules::ItemCategoryVisualRegistry> CategoryVisualRegistry;
    Ref<Battle::TierVisualRegistry> TierVisualRegistry;
};

struct PlayerCraftResultItemDescriptionInternalState {
    bool HasParameters = false;
    // Null when the item's fraction has no visual entry.
    const Battle::FractionVisualEntry* FractionVisualEntry = nullptr;
    // The name and icon for the item's rank, borrowed from its visual entry. OnRender draws
    // nothing while it is null.
    const Rules::ItemVisualParameters* ItemVisualParameters = nullptr;
    int Tier = 0;
};

// The result of the selected recipe: its picture, name, tier, count and fraction, its base values and its parameters.
class PlayerCraftResultItemDescriptionUIComponent final
    : public UI::UIComponent<PlayerCraftResultItemDescriptionCurrentState,
                             PlayerCraftResultItemDescriptionInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ContentImage> itemIcon;
    Handle<Canvas::Text> nameText;
    Handle<SceneObject> tierRoot;
    Handle<Canvas::Text> tierText;
    Handle<Canvas::Text> countText;
    Handle<Canvas::Image> tierBackground;
    Handle<UI::ContentImage> fractionIcon;
    Handle<Tooltips::ItemInfoTooltipAttributesUIComponent> attributes;
    Handle<SceneObject> parametersRoot;
    Handle<Tooltips::ItemInfoTooltipParametersContainerUIComponent> parameters;
    // Handed out with the preview click; the panel itself puts nothing into it.
    Handle<Canvas::RectTransform> infoRectTarget;
    // Optional: OnCreate subscribes only when the layout has the button.
    Handle<Canvas::Button> previewRecipeButton;

    ORVANE_FIELDS(itemIcon, nameText, tierRoot, tierText, countText, tierBackground, fractionIcon, attributes,
                  parametersRoot, parameters, infoRectTarget, previewRecipeButton)
};

struct PlayerCraftResultSetDescriptionCurrentState {
    // Looked up in RecipeCustomVisualRegistry; the panel derives nothing for a recipe without an
    // entry there.
    Core::RecipeId RecipeId;
    // The result items of the recipe together, since the attribute rows are collected over the
    // whole set.
    UI::SharedList<State::Item> Items;
    // Not read by the panel's own code; it is here for the same reason as in the item panel's
    // state.
    Battle::AttackSpeedParameter PlayerAttackSpeedParameter;
    Ref<Tooltips::ItemDetailedInfoRegistries> Registries;
    Ref<Rules::ItemCategoryVisualRegistry> CategoryVisualRegistry;
    Ref<Battle::TierVisualRegistry> TierVisualRegistry;
    Ref<Rules::RecipeCustomVisualRegistry> RecipeCustomVisualRegistry;
};

struct PlayerCraftResultSetDescriptionInternalState {
    bool HasParameters = false;
    // Null until a recipe with a custom visual has been resolved. OnRender takes the name, icon,
    // fraction and tier from it.
    const Rules::RecipeCustomVisualEntry* InfoEntry = nullptr;
};

// A recipe shown as a set: its own icon, name, fraction and tier, and the values of its items together.
class PlayerCraftResultSetDescriptionUIComponent final
    : public UI::UIComponent<PlayerCraftResultSetDescriptionCurrentState,
                             PlayerCraftResultSetDescriptionInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ContentImage> groupIcon;
    Handle<Canvas::Text> nameText;
    Handle<SceneObject> tierRoot;
    Handle<Canvas::Text> tierText;
    Handle<Canvas::Image> tierBackground;
    Handle<UI::ContentImage> fractionIcon;
    Handle<Tooltips::ItemInfoTooltipAttributesUIComponent> attributes;
    Handle<SceneObject> parametersRoot;
    Handle<Tooltips::ItemInfoTooltipParametersContainerUIComponent> parameters;

    ORVANE_FIELDS(groupIcon, nameText, tierRoot, tierText, tierBackground, fractionIcon, attributes, parametersRoot,
                  parameters)
};

struct PlayerCraftRecipeSetCurrentState {
    // Empty means that the recipe is not blocked; any other text is shown in place of the recipe.
    std::string BlockedMessage;
    Core::RecipeId SelectedRecipe;
    // Its times go to the timer, and its IsCrafting flag switches between progress and buttons.
    Common::CraftingState CraftState;
    // Asked for the recipe's items, the free craft and the currency held. While its Value is null
    // the panel waits.
    Rules::EquatablePlayerItems PlayerItems;
    // Takes no recipe, because the screen reads the selection itself when the click arrives.
    Action OnCurrencyCraftClick;
    ItemWidgets::ItemPreviewClick OnItemClick;
    // The panel asks PlayerItems for the free craft and the currency count, not these two
    // snapshots. As part of the state, a change of either still derives the panel again.
    Snapshot<Model::FreeCraftRecipesState> FreeCraft;
    Snapshot<State::CurrencyState> CurrencyState;
    Handle<Core::ITimeProvider> TimeProvider;
    Snapshot<State::PlayerState> PlayerState;
    // Supplies the recipe registries and the preview state; nothing is derived without it.
    Ref<PlayerCraftContext> Context;
};

struct PlayerCraftRecipeSetInternalState {
    // Tells whether the recipe's items are there, and says nothing about currency.
    bool CanCraft = false;
    bool IsBlocked = false;
    const Rules::RecipeEntry* RecipeEntry = nullptr;
    // Source of the currency price, and the sign for OnRender that a recipe has been resolved.
    const Rules::PlayerCraftRecipeEntry* PlayerCraftRecipe = nullptr;
};

// The items of a set and its craft for currency, the progress while it is crafted, or why it cannot be.
class PlayerCraftRecipeSetUIComponent final
    : public UI::UIComponent<PlayerCraftRecipeSetCurrentState, PlayerCraftRecipeSetInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<ItemWidgets::ItemPreviewWithInfoContainerUIComponent> items;
    Handle<UI::ViewToggler> recipeToggler;
    Handle<SceneObject> progressRoot;
    Handle<UI::ProgressTimerUIComponent> timerProgress;
    Handle<SceneObject> buttonsRoot;
    Handle<Common::CurrencyButtonUIComponent> currencyButton;
    // Hidden for a blocked recipe and for one without a currency price.
    Handle<UI::ViewToggler> currencyCraft;
    Handle<UI::ViewToggler> blockToggler;
    Handle<Canvas::Text> blockedText;

    ORVANE_FIELDS(items, recipeToggler, progressRoot, timerProgress, buttonsRoot, currencyButton, currencyCraft,
                  blockToggler, blockedText)
};

} // namespace Orvane::Client::Crafting

/*
 * Defines the widgets that show one chosen recipe of a crafting station, and the plain state
 * structs that feed them. State goes down: the station screen fills the details state, and the
 * details widget holds a child for the result item and another for the batch progress, each with a
 * state of its own. Player actions travel back up through the callbacks stored in those states.
 * Recipe and equipment configs are carried as raw pointers that own nothing, so the registry
 * entries behind them must outlive the states. The context is shared by reference, so its holders
 * see the same registries.
 */
#pragma once

#include "client/common/currency_buttons.h"
#include "client/crafting/recipe_requirement_items.h"
#include "client/item_widgets/item_preview_state.h"
#include "configuration/localization/localization_state.h"
#include "core/time/time_provider_interface.h"
#include "model/crafting/crafting_block_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/config/recipe_registries.h"
#include "rules/items/equipment_item_registry.h"
#include "state/equipment/equipment_craft.h"
#include "state/player/player_state.h"
#include "state/time/player_time_state.h"
#include "ui/core/ui_component.h"
#include "ui/images/content_image.h"
#include "ui/progress/cooldown_ui_component.h"
#include "ui/progress/slider_ui_component.h"
#include "ui/text/timer_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Battle {
struct FractionVisualRegistry;
}

namespace Orvane::Client::Crafting {

// A timed recipe of a station, with the tier that first offers it.
struct EquipmentCraftRecipe {
    // Zero-based index into the station's TierConfigs. A station at tier 2 unlocks recipes with 0,
    // 1 or 2 here and keeps those with 3 locked.
    int EquipmentTier = 0;
    // Borrowed from the equipment registry's tier config. It stays null in a default-constructed
    // value, which the screen passes when the station does not offer the selected recipe.
    const Rules::EquipmentCraftRecipeConfig* Config = nullptr;

    // Config is compared by address, so two recipes with equal contents in different registry
    // entries count as different.
    bool operator==(const EquipmentCraftRecipe&) const = default;
};

// The registries and services that the station's craft widgets read.
struct EquipmentCraftContext final : Object {
    // The root screen fills this and the other members once, when it is defined, and hands the
    // same object to the recipe cells and the details.
    Ref<Rules::RecipeRegistry> RecipeRegistry;
    Ref<Rules::ItemVisualRegistry> ItemVisualRegistry;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    // May be empty, and readers have to test it: a recipe cell without a clock does not treat its
    // craft as finished.
    Handle<Core::ITimeProvider> TimeProvider;
    // A template without an item of its own. Each recipe cell copies it and sets the item on the
    // copy, so the shared one has to stay unchanged.
    ItemWidgets::ItemPreviewCurrentState Preview;
};

using RectClick = Callback<void(const Handle<Canvas::RectTransform>&)>;

struct EquipmentCraftResultItemDescriptionCurrentState {
    State::Item Item;
    // Receives the rectangle that the item tooltip is placed against. The screen's handler ignores
    // an empty one.
    RectClick OnPreviewClick;
    Ref<EquipmentCraftContext> Context;
};

// The result of the selected recipe: its picture, name, count and faction.
class EquipmentCraftResultItemDescriptionUIComponent final
    : public UI::UIComponent<EquipmentCraftResultItemDescriptionCurrentState> {
    void OnCreate() override;
    void OnRender() override;

    Handle<UI::ContentImage> itemIcon;
    Handle<Canvas::Text> nameText;
    Handle<Canvas::Text> countText;
    Handle<UI::ContentImage> fractionIcon;
    Handle<Canvas::RectTransform> infoRectTarget;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(itemIcon, nameText, countText, fractionIcon, infoRectTarget, button)
};

// The defaults describe a station with nothing selected: one craft yielding one item, no configs
// and no possible iterations.
struct EquipmentCraftResultProgressCurrentState {
    bool IsCraftSelected = false;
    bool IsFreeCraft = false;
    int SelectedAmount = 1;
    int MaxIterations = 0;
    int CountPerCraft = 1;
    const Rules::EquipmentCraftRecipeConfig* EquipmentCraftRecipeConfig = nullptr;
    State::EquipmentCraftProgress CraftProgress;
    int EquipmentTier = 0;
    const Rules::EquipmentItemEntry* EquipmentConfig = nullptr;
    Action OnCollect;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
    Ref<EquipmentCraftContext> Context;
};

// How long a batch takes or has left, the items ready out of those to come, and the collect button.
class EquipmentCraftResultProgressUIComponent final : public UI::UIComponent<EquipmentCraftResultProgressCurrentState> {
    void OnCreate() override;
    void OnRender() override;
    void ShowTimer(DateTime now, bool isEnded);

    Handle<SceneObject> timerRoot;
    Handle<Canvas::Text> craftResultMessageText;
    Core::UILocalizationId craftFinishedMessageKey;
    Handle<UI::TimerUIComponent> timerComponent;
    Handle<SceneObject> collectRoot;
    Handle<Canvas::Button> collectButton;
    Handle<Canvas::Text> collectValueText;
    Color defaultCraftAmountColor{1, 1, 1, 1};
    // Colour parts run from 0 to 1 in red, green, blue, alpha order, so this one is an opaque
    // green and the next an opaque red.
    Color completeCraftAmountColor{0.42f, 0.76f, 0.29f, 1};
    Color notEnoughCraftAmountColor{0.89f, 0.28f, 0.24f, 1};
    Handle<Canvas::Text> craftAmountText;
    // Two numbered slots: with 3 and 5 put in, the text reads 3/5.
    std::string craftAmountProgressMask = "{0}/{1}";

    ORVANE_FIELDS(timerRoot, craftResultMessageText, craftFinishedMessageKey, timerComponent, collectRoot,
                  collectButton, collectValueText, defaultCraftAmountColor, completeCraftAmountColor,
                  notEnoughCraftAmountColor, craftAmountText, craftAmountProgressMask)
};

// Written by the screen in two ways: the callbacks once at definition, the other fields on each
// pass while the station is open. A writer that replaced the whole struct would have to set the
// callbacks again.
struct EquipmentCraftRecipeDetailsCurrentState {
    // Left at its default when the selected recipe is not among those of the open station,
    // together with an empty EquipmentCraftRecipe.
    Core::RecipeId SelectedRecipeId;
    EquipmentCraftRecipe EquipmentCraftRecipe;
    bool IsFreeCraft = false;
    Rules::EquatablePlayerItems PlayerItems;
    State::EquipmentCraftProgress CraftProgress;
    // The tier the station has reached, as opposed to EquipmentCraftRecipe.EquipmentTier, which is
    // the tier the recipe needs.
    int EquipmentTier = 0;
    const Rules::EquipmentItemEntry* CurrentEquipment = nullptr;
    // A reputation level rather than raw points, so it can be compared directly with a tier's
    // RequiredReputation.
    int CurrentReputation = 0;
    Action OnCollect;
    // The argument is how many times to run the recipe. The screen checks the player's items
    // against that number before it starts the craft.
    Callback<void(std::uint32_t)> OnCraftClick;
    Action OnCurrencySpeedUpClick;
    RequirementItemClick OnItemClick;
    RectClick OnResultPreviewClick;
    Snapshot<Model::CraftingBlockState> CraftingBlock;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
    Snapshot<Configuration::LocalizationState> LocalizationState;
    Snapshot<State::PlayerState> PlayerState;
    Ref<EquipmentCraftContext> Context;
};

struct EquipmentCraftRecipeDetailsInternalState {
    bool IsActive = false;
    bool IsCraftSelected = false;
    Core::RecipeId SelectedRecipeId;
    // Borrowed pointer, null until a recipe has been looked up, so it needs a test before use.
    const Rules::RecipeEntry* RecipeEntry = nullptr;
    std::uint32_t SelectedAmount = 1;
    int MaxIterations = 0;
    Core::FractionId RequiredFraction;
    int RequiredFractionReputation = 0;
};

// The selected recipe of a station: what it makes and asks for, how many to order, and what holds the craft back.
class EquipmentCraftRecipeDetailsUIComponent final
    : public UI::UIComponent<EquipmentCraftRecipeDetailsCurrentState, EquipmentCraftRecipeDetailsInternalState> {
public:
    // Lower bound of an order; SelectedAmount starts at this same value in both states above.
    static constexpr int MinCraftsCount = 1;
    static constexpr int MaxCraftsCount = 20;

private:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnSliderChange(int value);
    // Reaching the required level is enough: level 2 against a required 3 is short, level 3 is
    // not. With the default requirement of 0, a level of 0 or more is never short.
    bool IsReputationShort() const { return currentState.CurrentReputation < internalState.RequiredFractionReputation; }

    Handle<EquipmentCraftResultItemDescriptionUIComponent> resultDetails;
    Handle<EquipmentCraftResultProgressUIComponent> craftResultProgress;
    Handle<SceneObject> sliderRoot;
    Handle<Canvas::CanvasGroup> sliderGroup;
    Handle<UI::SliderUIComponent> slider;
    Handle<SceneObject> timerProgressRoot;
    Handle<UI::ProgressTimerUIComponent> timerProgress;
    Handle<Canvas::CanvasGroup> requiredItemsGroup;
    float defaultRequiredAlpha = 1.0f;
    float disabledRequiredAlpha = 0.8f;
    Handle<RecipeRequirementItemsContainerUIComponent> requirementItemsContainer;
    Handle<UI::ViewToggler> recipeToggler;
    Handle<UI::ViewToggler> lockToggler;
    Handle<Canvas::Text> lockedText;
    Core::UILocalizationId requiredReputationFormatKey;
    Handle<SceneObject> messageRoot;
    Handle<Canvas::Text> messageText;
    Core::UILocalizationId otherCraftActiveMessageKey;
    Core::UILocalizationId otherCraftFinishedMessageKey;
    Core::UILocalizationId needUpgradeMessageKey;
    Handle<SceneObject> craftRoot;
    Handle<Canvas::Button> craftButton;
    Handle<SceneObject> speedUpRoot;
    Handle<Common::CurrencyButtonUIComponent> currencyButton;
    Handle<SceneObject> adsSpeedUpButton;
    // Kept out of the ORVANE_FIELDS list below, unlike the handles, colours and message keys
    // around it, because it is a runtime flag.
    bool hasState = false;

    ORVANE_FIELDS(resultDetails, craftResultProgress, sliderRoot, sliderGroup, slider, timerProgressRoot, timerProgress,
                  requiredItemsGroup, defaultRequiredAlpha, disabledRequiredAlpha, requirementItemsContainer,
                  recipeToggler, lockToggler, lockedText, requiredReputationFormatKey, messageRoot, messageText,
                  otherCraftActiveMessageKey, otherCraftFinishedMessageKey, needUpgradeMessageKey, craftRoot,
                  craftButton, speedUpRoot, currencyButton, adsSpeedUpButton)
};

} // namespace Orvane::Client::Crafting

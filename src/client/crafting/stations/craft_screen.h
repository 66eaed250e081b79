/*
 * Declares a craft screen in three levels: a root that takes snapshots of the stores, a container
 * that takes one set of values for the whole list, and a cell that takes the values of one recipe.
 * Data goes down through the current-state structs, and a click on a recipe comes back up through
 * the callback they carry. The root holds a recipe map by value, while the container's state only
 * points at such a map and has a revision number beside the pointer. What a level derives for
 * itself sits in its internal-state struct, apart from what it is given.
 */
#pragma once

#include "client/crafting/stations/craft_details.h"
#include "client/declarations.h"
#include "model/crafting/equipment_craft_recipe_state.h"
#include "model/crafting/equipment_service.h"
#include "model/crafting/free_craft_state.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/collections/ordered_map.h"
#include "rules/declarations.h"
#include "state/declarations.h"
#include "state/equipment/equipments_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/equatable_list.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Client::ItemWidgets {
class ItemPreviewRegistries;
class ItemPreviewUIComponent;
} // namespace Orvane::Client::ItemWidgets

namespace Orvane::Client::Crafting {

using EquipmentCraftRecipes = OrderedMap<Core::RecipeId, EquipmentCraftRecipe>;

// The values one cell is given from above. The recipe's own id and the selected id come together,
// so a cell can tell by comparing the two whether it is the selected one.
struct EquipmentCraftRecipeCellCurrentState {
    Core::RecipeId RecipeId;
    Core::RecipeId SelectedRecipeId;
    Rules::EquatablePlayerItems PlayerItems;
    State::EquipmentCraftProgress CraftProgress;
    bool Unlocked = false;
    Core::FractionId RequiredFraction;
    // The needed and the current reputation are both plain numbers starting at 0, so with the
    // defaults nothing is required: 0 is not below 0.
    int RequiredFractionReputation = 0;
    int CurrentReputation = 0;
    bool HasNotifier = false;
    // The callback takes the recipe id, which lets one handler serve many cells without knowing
    // which cell was clicked.
    Callback<void(Core::RecipeId)> OnClick;
    Snapshot<State::PlayerState> PlayerState;
    Ref<EquipmentCraftContext> Context;
};

struct EquipmentCraftRecipeCellInternalState {
    // A plain pointer, so the cell does not own the entry. It is null until assigned and has to be
    // checked or set before use.
    const Rules::RecipeEntry* RecipeEntry = nullptr;
};

// One timed recipe in a station's list: its result, how many the player can afford, and its lock or its progress.
class EquipmentCraftRecipeUIComponent final
    : public UI::UIComponent<EquipmentCraftRecipeCellCurrentState, EquipmentCraftRecipeCellInternalState> {
    void OnCreate() override;
    void OnEnabled() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Text> recipeLabelText;
    Handle<Canvas::CanvasGroup> recipeLabelGroup;
    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreview;
    Handle<Canvas::CanvasGroup> previewGroup;
    // Opacity on the usual scale, from 0 for invisible to 1 for solid; the default lies halfway.
    float lockedAlpha = 0.5f;
    Handle<Canvas::Button> button;
    Handle<SceneObject> selectionRoot;
    Handle<SceneObject> upgradeLockRoot;
    Handle<SceneObject> reputationRoot;
    Handle<FractionReputation::FractionReputationLevelUIComponent> reputationLevel;
    Handle<SceneObject> availableRoot;
    Handle<Canvas::CanvasGroup> availableTextGroup;
    Handle<Canvas::Text> availableCraftValueText;
    Handle<SceneObject> checkRoot;
    Handle<SceneObject> progressRoot;
    Handle<UI::ProgressTimerUIComponent> timerUIComponent;
    Handle<Canvas::Text> craftedAmountText;
    Handle<Notifiers::NotifierUIComponent> notifier;

    // Each handle declared above is named here again, and so is lockedAlpha. A field added to the
    // cell that is to be set from outside belongs in this list too.
    ORVANE_FIELDS(recipeLabelText, recipeLabelGroup, itemPreview, previewGroup, lockedAlpha, button, selectionRoot,
                  upgradeLockRoot, reputationRoot, reputationLevel, availableRoot, availableTextGroup,
                  availableCraftValueText, checkRoot, progressRoot, timerUIComponent, craftedAmountText, notifier)
};

// The values shared by the whole list. Several of them have a counterpart of the same type in the
// cell's state, so a value added for the cells usually has to pass through here as well.
struct EquipmentCraftRecipesContainerCurrentState {
    Core::RecipeId SelectedRecipeId;
    Rules::EquatablePlayerItems PlayerItems;
    State::EquipmentCraftProgress CraftProgress;
    int InteractableObjectId = 0;
    int EquipmentTier = 0;
    // Not owned, and null as long as no station's configuration has been given.
    const Rules::EquipmentItemEntry* CurrentEquipment = nullptr;
    int CurrentReputation = 0;
    // The address of a map stays the same when its content changes, so the pointer alone cannot
    // show that the list is different. The revision below can: a refill that takes it from 4 to 5
    // makes two states differ although both point at the same map.
    UI::Uncompared<const EquipmentCraftRecipes*> Recipes;
    std::uint64_t RecipesRevision = 0;
    Callback<void(Core::RecipeId)> OnClick;
    Snapshot<State::ActiveNotifiersState> NotifiersState;
    Handle<Notifiers::ActiveNotifiersProvider> NotifiersProvider;
    Snapshot<State::PlayerState> PlayerState;
    Ref<EquipmentCraftContext> Context;
};

// The station's timed recipes, those of higher tiers too.
class EquipmentCraftRecipesContainerUIComponent final
    : public UI::ContainerUIComponent<EquipmentCraftRecipesContainerCurrentState, UI::None,
                                      EquipmentCraftRecipeUIComponent> {
    void OnStateChanges() override;

    Core::NotifierSectionId equipmentCraftRecipeId;
    std::int64_t attributes[2] = {};

    ORVANE_FIELDS(equipmentCraftRecipeId)
};

// Each member is a snapshot of one kind of state. Data the screen should follow has to be among
// them.
struct EquipmentCraftCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::InteractableObjectSelectionState> InteractableObjectSelectionState;
    Snapshot<State::EquipmentsState> EquipmentsState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<State::PlayerStorageState> PlayerStorageState;
    Snapshot<State::CurrencyState> CurrencyState;
    Snapshot<Model::CraftingBlockState> CraftingBlockState;
    Snapshot<Configuration::LocalizationState> LocalizationState;
    Snapshot<Model::FreeCraftRecipesState> FreeCraftRecipesState;
    Snapshot<State::ActiveNotifiersState> ActiveNotifiersState;
    Snapshot<Model::EquipmentCraftRecipeState> EquipmentCraftRecipeState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
    Snapshot<State::PlayerState> PlayerState;
};

// What the screen works out for itself between updates. The two entry pointers refer to
// configuration it does not own and start as null, so they are valid only once a station has been
// looked up.
struct EquipmentCraftInternalState {
    bool IsActive = false;
    const Rules::ItemVisualParameters* ItemVisualParameters = nullptr;
    Core::ItemId EquipmentId;
    const Rules::EquipmentItemEntry* EquipmentEntry = nullptr;
    // Starts below any tier counted from 0, so a first comparison with tier 0 already finds a
    // difference; a start of 0 would hide it.
    int LastEquipmentTier = -1;
    State::EquipmentCraftProgress CraftProgress;
    bool IsFreeCraft = false;
};

// A station's craft screen: its timed recipes, the selected one's details, and the batches ordered, hurried and taken
// out.
class EquipmentCraftRootUIComponent final
    : public UI::RootUIComponent<EquipmentCraftCurrentState, EquipmentCraftInternalState>,
      public Model::IBackTraceTarget {
public:
    // Public because it implements the back-trace interface, through which code outside this class
    // can call it.
    void Back() override;

private:
    void OnCreate() override;
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;
    // Reads the selection anew at each call instead of keeping a copy, so the id follows the
    // snapshot. The repair screen writes 0 here to clear the selection, so 0 stands for no
    // station.
    int ContainerId() const { return currentState.InteractableObjectSelectionState->InteractableObjectId; }
    void RebuildRecipes(const State::EquipmentState& station);
    // Being const, it can only propose a recipe: the id is returned, and making it the selected
    // one is left to the caller.
    Core::RecipeId ChooseDefaultRecipe(const State::EquipmentState& station) const;
    int ReputationLevel() const;
    void ShowMessage(const std::string& text);
    void OnRecipeClick(Core::RecipeId recipeId);
    // The count is unsigned, so a negative number of batches cannot be expressed, but 0 can.
    void OnCraftClick(std::uint32_t iterations);
    void OnCurrencySpeedUpClick();
    void OnCollectClick();
    // The rectangle comes as a handle, which can be empty, so it needs a check before it is
    // dereferenced.
    void OnItemClick(Core::ItemId item, const Handle<Canvas::RectTransform>& rect);
    void OnResultPreviewClick(const Handle<Canvas::RectTransform>& rect);
    void OnCurrencyClick(const UI::IInfoTooltipTarget& target);

    Need<Model::IEquipmentService> equipmentService;
    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::IPlayerItems> playerItems;
    Need<Notifiers::ActiveNotifiersProvider> notifiersProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Need<Rules::DiaryRegistry> diaryRegistry;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<Rules::RecipeRegistry> recipeRegistry;
    Need<Rules::EquipmentItemRegistry> equipmentItemRegistry;
    Need<ItemWidgets::ItemPreviewRegistries> itemPreviewRegistries;
    Handle<UI::ViewToggler> viewToggler;
    Handle<ShopScreens::CurrencyItemContainerUIComponent> currencyItemContainerComponent;
    Handle<EquipmentCraftRecipeDetailsUIComponent> details;
    Handle<EquipmentCraftRecipesContainerUIComponent> recipes;
    Handle<Canvas::Text> equipmentLabelText;
    Handle<Canvas::Text> equipmentTierText;
    Handle<Canvas::Button> closeButton;
    Core::UILocalizationId notEnoughSpaceInInventoryId;
    Core::UILocalizationId itemWasAddedToInventoryMaskId;
    Core::UILocalizationId notEnoughMoneyMessageId;
    Core::UILocalizationId notEnoughResourcesMessageId;
    std::vector<Core::ItemId> currencies;
    // Same element type as currencies, but in a list type meant for comparison, and absent from
    // ORVANE_FIELDS. The two have to be kept in step by code.
    UI::EquatableList<Core::ItemId> currencyIds;
    // Held by value: a pointer to this map stays good while the screen exists and survives a
    // refill, but pointers to single recipes may not outlive one.
    EquipmentCraftRecipes availableRecipes;
    // The counterpart of RecipesRevision in the container's state. A change to the map that leaves
    // this number alone cannot be seen through the map's address.
    std::uint64_t recipesRevision = 0;
    // Has the same type as the Context in the container's and the cell's state, so one object can
    // be handed down through both.
    Ref<EquipmentCraftContext> context;

    // Left out are currencyIds, availableRecipes, recipesRevision and context: the working values
    // that the screen produces while it runs.
    ORVANE_FIELDS(equipmentService, timeProvider, playerItems, notifiersProvider, localizationProvider, itemRegistry,
                  itemVisualRegistry, diaryRegistry, fractionVisualRegistry, recipeRegistry, equipmentItemRegistry,
                  itemPreviewRegistries, viewToggler, currencyItemContainerComponent, details, recipes,
                  equipmentLabelText, equipmentTierText, closeButton, notEnoughSpaceInInventoryId,
                  itemWasAddedToInventoryMaskId, notEnoughMoneyMessageId, notEnoughResourcesMessageId, currencies)
};

} // namespace Orvane::Client::Crafting

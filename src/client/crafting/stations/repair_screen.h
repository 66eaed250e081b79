/*
 * Declares the repair screen as a root component that is also a back-trace target. Snapshots of
 * the stores form its current state, from which it derives a small internal state and fills its
 * widgets. Services and registries come in as needs, widgets as handles, and the player's clicks
 * return through the private handlers.
 */
#pragma once

#include "client/crafting/recipe_requirement_items.h"
#include "client/declarations.h"
#include "configuration/declarations.h"
#include "core/store/state.h"
#include "model/crafting/equipment_service.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/screen_state.h"
#include "platform/canvas/text.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/config/recipe_registries.h"
#include "rules/items/equipment_item_registry.h"
#include "state/equipment/equipments_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ItemWidgets {
// A forward declaration is enough here, because the type is only named inside a handle in a
// parameter.
class ItemPreviewWithInfoUIComponent;
} // namespace Orvane::Client::ItemWidgets

namespace Orvane::Battle {
struct FractionVisualRegistry;
}

namespace Orvane::Client::Crafting {

// The source file includes the full definition, which it needs to pass values to this container.
class EquipmentsPreviewContainerUIComponent;

// The screen's code reads the first three snapshots directly. The inventory and storage are here
// so that a change in the player's items also changes this state; without them the cost and the
// repair button could go stale while the screen is open.
struct EquipmentRepairCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::InteractableObjectSelectionState> InteractableObjectSelection;
    Snapshot<State::EquipmentsState> EquipmentsState;
    Snapshot<State::PlayerInventoryState> InventoryState;
    Snapshot<State::PlayerStorageState> PlayerStorageState;
};

struct EquipmentRepairInternalState {
    // The activity seen at the last update. Comparing it with the current one reveals opening and
    // closing, and rendering takes the visibility from it.
    bool IsActive = false;
    bool IsFreeCraft = false;
};

// A broken station: its name, tier and faction, what its repair costs, what else it brings back, and the repair.
class EquipmentRepairRootUIComponent final
    : public UI::RootUIComponent<EquipmentRepairCurrentState, EquipmentRepairInternalState>,
      public Model::IBackTraceTarget {
public:
    // Serves outside callers, the close button and the end of a repair alike, so all three leave
    // the screen in the same way.
    void Back() override;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void ShowStation(int id, const State::EquipmentState& station);
    void OnRepairClick();
    void OnRequiredItemClick(Core::ItemId item, const Handle<Canvas::RectTransform>& rect);
    void OnPreviewClick(const Handle<ItemWidgets::ItemPreviewWithInfoUIComponent>& preview);

    Need<Model::IEquipmentService> equipmentService;
    Need<Rules::IPlayerItems> playerItems;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<Rules::RecipeRegistry> recipeRegistry;
    Need<Rules::EquipmentItemRegistry> equipmentItemRegistry;
    Need<ItemWidgets::ItemPreviewRegistries> itemPreviewRegistries;
    Handle<UI::ViewToggler> viewToggler;
    Handle<UI::ContentImage> fractionIcon;
    Handle<Canvas::Text> headerText;
    Handle<Canvas::Text> tierText;
    // This root and the blocker's below are switched in opposite directions, so they must not be
    // nested in each other.
    Handle<SceneObject> recipeRoot;
    Handle<SceneObject> blockerRoot;
    Handle<Canvas::Text> blockerText;
    Handle<RecipeRequirementItemsContainerUIComponent> requirementItemsContainer;
    Handle<EquipmentsPreviewContainerUIComponent> equipmentsPreviewContainer;
    // The caption over the stations that the repair brings back, shown only when it brings any.
    Handle<SceneObject> unlocksCaption;
    Handle<Canvas::Button> repairButton;
    // May be left empty, in which case no click is subscribed for it.
    Handle<Canvas::Button> closeButton;
    // Rebuilt at each repair click and meaningless between clicks. As a member it lets the vector
    // keep its memory from one click to the next, and it is not listed in ORVANE_FIELDS.
    std::vector<int> repairIds;

    ORVANE_FIELDS(equipmentService, playerItems, localizationProvider, itemRegistry, itemVisualRegistry,
                  fractionVisualRegistry, recipeRegistry, equipmentItemRegistry, itemPreviewRegistries, viewToggler,
                  fractionIcon, headerText, tierText, recipeRoot, blockerRoot, blockerText, requirementItemsContainer,
                  equipmentsPreviewContainer, unlocksCaption, repairButton, closeButton)
};

} // namespace Orvane::Client::Crafting

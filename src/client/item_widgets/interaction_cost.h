#pragma once

#include <string>
#include <vector>

#include "battle/client/interaction/interactable_object.h"
#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/interaction_providers.h"
#include "battle/render/hud/camera/main_camera.h"
#include "client/item_widgets/item_preview_registries.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/text.h"
#include "platform/content/asset_reference.h"
#include "rules/containers/player_items_interface.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ItemWidgets {

class ItemPreviewUIComponent;

struct InteractionCostCurrentState {
    Battle::InteractionStage Stage = Battle::InteractionStage::First;
    Battle::InteractionCostData InteractionCostData;
    Rules::EquatablePlayerItems PlayerItems;
    Ref<ItemPreviewRegistries> Previews;
};

struct InteractionCostInternalState {
    bool IsActive = false;
};

// The price of an object's interaction, over the object: the item it asks for and how many of it the player holds
// against how many it takes, in the colour of whether that is enough. Shown only before the first interaction.
class InteractionCostUIComponent final
    : public UI::UIComponent<InteractionCostCurrentState, InteractionCostInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ViewToggler> viewToggler;
    Handle<ItemPreviewUIComponent> itemPreview;
    // Each with {0} the count held and {1} the count asked.
    std::string notEnoughMask = "{0}/{1}";
    std::string enoughMask = "{0}/{1}";
    Handle<Canvas::Text> progressText;
    Color notEnoughColor = Colors::White;
    Color enoughColor = Colors::White;
    std::vector<Handle<Canvas::Graphic>> coloredElements;

    ORVANE_FIELDS(viewToggler, itemPreview, notEnoughMask, enoughMask, progressText, notEnoughColor, enoughColor,
                  coloredElements)
};

struct InteractionCostRootCurrentState {
    Snapshot<State::PlayerInventoryState> Inventory;
    Snapshot<State::PlayerStorageState> Storage;
};

// Sits in the group of an object whose interaction has a price, places its cost view over it, and keeps the view to
// the stage and to what the player holds.
class InteractionCostRootUIComponent final : public UI::RootUIComponent<InteractionCostRootCurrentState> {
    void OnStateChanges() override;
    void OnDefined() override;
    void OnStageChanged(const Battle::InteractionStageChangedEvent&) { HandleStateChange(); }
    void OnLateFrame() override;

    Need<Battle::IInteractionStageProvider> interactionStageProvider;
    Need<Battle::IInteractionProvider> interactionProvider;
    Need<Rules::IPlayerItems> playerItems;
    Need<ItemPreviewRegistries> previews;
    // The view is made from its blueprint only where the battle is drawn, by the camera that it then faces.
    Optional<Battle::MainCamera> mainCamera;
    AssetReference view;
    Handle<Transform> canvas;
    Handle<InteractionCostUIComponent> costView;

    ORVANE_FIELDS(interactionStageProvider, interactionProvider, playerItems, previews, mainCamera, view)
    ORVANE_HANDLERS(OnStageChanged)
};

} // namespace Orvane::Client::ItemWidgets

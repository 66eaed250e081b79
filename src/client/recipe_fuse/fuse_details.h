/*
 * Declares the views that show a recipe's slots, result and price, together with the states that
 * feed them. Each view holds the next one: the details hold the recipe, the recipe holds the row,
 * and the row holds the slots. The fuse state goes down this chain as a snapshot and the
 * registries as shared references, while the click callbacks are repeated at each level so that a
 * click can climb back to the owner. A new input for the slots therefore has to be added to every
 * state on the way.
 */
#pragma once

#include <optional>

#include "client/item_widgets/item_preview_registries.h"
#include "model/item_upgrades/fuse_state.h"
#include "platform/base/callback.h"
#include "ui/core/ui_component.h"

namespace Orvane::Canvas {
// Declarations are enough for the types below, since they appear here only inside Handle, Ref and
// Snapshot or behind a reference. Code that uses their members has to include their headers.
class Button;
class RectTransform;
class Text;
} // namespace Orvane::Canvas
namespace Orvane::UI {
class RankPreviewContainerUIComponent;
class ViewToggler;
} // namespace Orvane::UI
namespace Orvane::Model {
struct FreeCraftRecipesState;
}
namespace Orvane::State {
struct CurrencyState;
}
namespace Orvane::Rules {
struct ArmorRegistry;
struct ItemInfoVisualRegistry;
struct PresetSlotVisualRegistry;
struct RecipeFuseParametersRegistry;
} // namespace Orvane::Rules
namespace Orvane::Client::Common {
class CurrencyButtonUIComponent;
class CurrencyButtonWithAvailableCountUIComponent;
} // namespace Orvane::Client::Common
namespace Orvane::Client::ItemWidgets {
class ItemPreviewUIComponent;
}
namespace Orvane::Client::Tooltips {
class ItemInfoTooltipParametersContainerUIComponent;
}

namespace Orvane::Client::RecipeFuse {

// Declared ahead because the two depend on each other: the callback type names the slot view, and
// the state that the view is built on holds such a callback.
class FuseSlotUIComponent;
using FuseSlotClick = Callback<void(const FuseSlotUIComponent&)>;
using FuseClearClick = Callback<void(int)>;

// The row sets the index and the callbacks once on creation, and writes the items and the previews
// on each change of its own state.
struct FuseSlotCurrentState {
    // The position in the fuse state's SelectedItems, sent back with a clear click so that the
    // controller clears the right entry.
    int Index = 0;
    std::optional<State::Item> Item;     // placed in the slot
    std::optional<State::Item> SlotItem; // what the slot takes, shown while it is empty
    // Hands over the view instead of an index, because the receiver needs the item and also the
    // rectangle for its tooltip.
    FuseSlotClick OnSlotClick;
    FuseClearClick OnClearClick;
    Ref<ItemWidgets::ItemPreviewRegistries> Previews;
};

// One source of a fuse: the item placed, or the item it takes in the dark.
class FuseSlotUIComponent final : public UI::UIComponent<FuseSlotCurrentState> {
public:
    // Dereferences the handle without a test, so rootRect has to be set.
    Canvas::RectTransform& RectTransform() const { return *rootRect; }
    // Can be without a value or hold an item with the default id. Both mean an empty slot, and
    // callers have to test for both.
    const std::optional<State::Item>& Item() const { return currentState.Item; }

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::RectTransform> rootRect;
    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreview;
    Handle<ItemWidgets::ItemPreviewUIComponent> slotPreview;
    Handle<SceneObject> activeRoot;
    // May be unset; OnRender tests it before use, unlike the two roots.
    Handle<UI::ViewToggler> activeIndicatorsRoot;
    Handle<SceneObject> inactiveRoot;
    // This button and the next may be unset, and OnCreate subscribes only to those that exist.
    Handle<Canvas::Button> button;
    Handle<Canvas::Button> clearButton;

    ORVANE_FIELDS(rootRect, itemPreview, slotPreview, activeRoot, activeIndicatorsRoot, inactiveRoot, button,
                  clearButton)
};

struct FuseSlotsCurrentState {
    Core::RecipeId SelectedRecipeId;
    FuseSlotClick OnSlotClick;
    FuseClearClick OnClearClick;
    // The length of its SelectedItems sets how many slots are visible.
    Snapshot<Model::FuseState> FuseState;
    Ref<Rules::RecipeFuseParametersRegistry> RecipeFuseRegistry;
    Ref<ItemWidgets::ItemPreviewRegistries> Previews;
};

// As many slots as the recipe has sources, each with the recipe's first accepted item as its placeholder.
class FuseSlotsUIComponent final : public UI::UIComponent<FuseSlotsCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;

    // A fixed set of views that are switched on and off, never added to here. It needs as many
    // entries as the largest recipe has sources, or the last sources stay unseen.
    std::vector<Handle<FuseSlotUIComponent>> slots;

    ORVANE_FIELDS(slots)
};

struct FuseRecipeCurrentState {
    Core::RecipeId SelectedRecipeId;
    // Says that the recipe is free or its selection valid. It doesn't promise that the price can
    // be paid.
    bool CanFuse = false;
    FuseSlotClick OnSlotClick;
    FuseClearClick OnClearClick;
    Ref<Rules::RecipeFuseParametersRegistry> RecipeFuseRegistry;
    Snapshot<Model::FuseState> FuseState;
    Ref<ItemWidgets::ItemPreviewRegistries> Previews;
};

// What the recipe makes, and its slots.
class FuseRecipeUIComponent final : public UI::UIComponent<FuseRecipeCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<ItemWidgets::ItemPreviewUIComponent> resultItemPreview;
    Handle<FuseSlotsUIComponent> fuseSlots;
    Handle<SceneObject> activeRoot;
    // Enabled and disabled together with activeRoot.
    std::vector<Handle<Component>> shinyComponents;

    ORVANE_FIELDS(resultItemPreview, fuseSlots, activeRoot, shinyComponents)
};

struct FuseDetailsCurrentState {
    // Has to name an existing recipe, since the view looks it up without a test. The screen keeps
    // to this by updating the details only while a recipe is selected.
    Core::RecipeId SelectedRecipeId;
    // The hint for a selection that doesn't allow a fuse yet. It belongs to the section of the
    // open tab, so it changes with the tab.
    Core::UILocalizationId EmptySlotsMessageId;
    FuseSlotClick OnSlotClick;
    FuseClearClick OnClearClick;
    Action OnFuseClick;
    Snapshot<Model::FuseState> FuseState;
    Snapshot<Model::FreeCraftRecipesState> FreeCraftRecipesState;
    Snapshot<State::CurrencyState> CurrencyState;
    Ref<Rules::IPlayerItems> PlayerItems;
    Ref<Rules::RecipeFuseParametersRegistry> RecipeFuseParametersRegistry;
    Ref<Rules::ItemInfoVisualRegistry> ItemInfoVisualRegistry;
    Ref<Rules::ArmorRegistry> ArmorRegistry;
    Ref<Rules::PresetSlotVisualRegistry> PresetSlotVisualRegistry;
    Ref<ItemWidgets::ItemPreviewRegistries> Previews;
};

// Kept apart from the state that the owner feeds, because the view works this out itself in
// OnStateChanges and reads it back in OnRender.
struct FuseDetailsInternalState {
    bool CanFuse = false;
};

// The chosen recipe: the name, rank and parameters of what it makes, its slots, and its price as the button.
class FuseDetailsUIComponent final : public UI::UIComponent<FuseDetailsCurrentState, FuseDetailsInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Text> headerText;
    Handle<SceneObject> parametersRoot;
    Handle<Tooltips::ItemInfoTooltipParametersContainerUIComponent> parameters;
    Handle<SceneObject> rankRoot;
    Handle<UI::RankPreviewContainerUIComponent> rankContainer;
    Handle<FuseRecipeUIComponent> fuseRecipe;
    Handle<SceneObject> inactiveMessageRoot;
    Handle<Canvas::Text> messageText;
    // One of these two buttons is active at a time: this one for a recipe with a cost item, the
    // next for a price in resources.
    Handle<Common::CurrencyButtonUIComponent> currencyButton;
    Handle<Common::CurrencyButtonWithAvailableCountUIComponent> resourcesButton;

    ORVANE_FIELDS(headerText, parametersRoot, parameters, rankRoot, rankContainer, fuseRecipe, inactiveMessageRoot,
                  messageText, currencyButton, resourcesButton)
};

} // namespace Orvane::Client::RecipeFuse

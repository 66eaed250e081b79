/*
 * Declares the item selection popup of the fuse in three layers: a root bound to the store, a
 * container that lays out the items, and an element for each of them. Items, selection and
 * previews go down through the state structs, and a click comes back up through the callback they
 * share. The root alone talks to the store and the player's items; the other two work from what
 * they are given. Being open is no choice of the root's own either, as it mirrors the active
 * notification.
 */
#pragma once

#include "client/item_leveling/typed_item_pickers.h"
#include "client/item_widgets/item_preview_registries.h"
#include "model/item_upgrades/fuse_state.h"
#include "model/screens/back_trace_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/equatable_list.h"
#include "ui/core/root_ui_component.h"

namespace Orvane::Canvas {
class Button;
class CanvasGroup;
class RectTransform;
} // namespace Orvane::Canvas
namespace Orvane::UI {
class IScreenInput;
class ViewToggler;
} // namespace Orvane::UI
namespace Orvane::Model {
struct FreeCraftRecipesState;
struct NotificationState;
struct SelectedNpcShopState;
} // namespace Orvane::Model
namespace Orvane::State {
struct ActiveNotifiersState;
struct PlayerInventoryState;
} // namespace Orvane::State
namespace Orvane::Rules {
struct RecipeFuseParametersRegistry;
}
namespace Orvane::Client::ItemWidgets {
class ItemPreviewUIComponent;
}
namespace Orvane::Client::Tooltips {
class ItemInfoTooltipAttributesUIComponent;
}

namespace Orvane::Client::RecipeFuse {

// Declared ahead of its definition because the callback type below names it, and the element's
// state, which the class needs in full, contains that callback.
class FuseSelectionElementUIComponent;
using FuseElementClick = Callback<void(const FuseSelectionElementUIComponent&)>;

struct FuseSelectionElementCurrentState {
    // May be empty: an item without an id is shown with no stats.
    Rules::TargetItem TargetItem;
    // Optional. When it is unset the element is drawn as not blocked.
    ItemLeveling::IsFuseSourceItemBlockedDelegate BlockDelegate;
    bool IsSelected = false;
    int SlotIndex = -1; // of the slot that holds it
    FuseElementClick OnClick;
    Ref<ItemWidgets::ItemPreviewRegistries> Previews;
};

// An item that a recipe can melt, with its stats, marked while it lies in a slot.
class FuseSelectionElementUIComponent final : public UI::UIComponent<FuseSelectionElementCurrentState> {
public:
    // Gives a reference into the current state, so it is good for reading during a click and
    // should be copied if kept, as the next update may replace the item.
    const Rules::TargetItem& TargetItem() const { return currentState.TargetItem; }
    int SlotIndex() const { return currentState.SlotIndex; }

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::CanvasGroup> canvasGroup;
    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreview;
    Handle<SceneObject> selectionRoot;
    Handle<SceneObject> equippedRoot;
    Handle<SceneObject> emptyAttributesRoot;
    Handle<Tooltips::ItemInfoTooltipAttributesUIComponent> attributes;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(canvasGroup, itemPreview, selectionRoot, equippedRoot, emptyAttributesRoot, attributes, button)
};

// The container copies the callbacks and previews into each element's state, and works out
// IsSelected and SlotIndex by looking for the item in SelectedItems.
struct FuseSelectionElementsContainerCurrentState {
    UI::EquatableList<Rules::TargetItem> TargetItems;
    // The order matters: the position of an item in this list is its slot index.
    UI::EquatableList<Rules::TargetItem> SelectedItems;
    ItemLeveling::IsFuseSourceItemBlockedDelegate BlockDelegate;
    FuseElementClick OnClick;
    Ref<ItemWidgets::ItemPreviewRegistries> Previews;
};

class FuseSelectionElementsContainerUIComponent final
    : public UI::ContainerUIComponent<FuseSelectionElementsContainerCurrentState, UI::None,
                                      FuseSelectionElementUIComponent> {
public:
    // Static, as it depends on nothing but its arguments; -1 means that the item is in no slot.
    static int FindFuseSlotIndex(const UI::EquatableList<Rules::TargetItem>& selectedItems,
                                 const Rules::TargetItem& targetItemSlot);

private:
    void OnStateChanges() override;

    Handle<SceneObject> noItemsMessageRoot;

    ORVANE_FIELDS(noItemsMessageRoot)
};

struct FuseItemSelectionNotificationCurrentState {
    Snapshot<Model::SelectedNpcShopState> SelectedShopState;
    // Supplies the chosen recipe and the selected items. Its Revision goes along with the selected
    // items when they are passed to the list.
    Snapshot<Model::FuseState> FuseState;
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<Model::FreeCraftRecipesState> FreeCraft;
    Snapshot<State::ActiveNotifiersState> NotifiersState;
};

struct FuseItemSelectionNotificationInternalState {
    // Holds the previous value during an update, which is how the root notices that the popup has
    // just opened or closed.
    bool IsActive = false;
    Core::RecipeId SelectedRecipeId;
    // Together with SelectedRecipeId it tells which inputs TargetItems was built from. All three
    // have to be written together, or a stale list would pass for a current one.
    std::uint64_t PlayerItemsRevision = 0;
    UI::EquatableList<Rules::TargetItem> TargetItems;
};

// The items that the chosen recipe can melt, to put into its slots or take out. It stays open until closed, by its
// button, by back or by a press outside it.
class FuseItemSelectionNotificationRootUIComponent final
    : public UI::RootUIComponent<FuseItemSelectionNotificationCurrentState, FuseItemSelectionNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    void Back() override;
    void OnClick(const FuseSelectionElementUIComponent& component);
    // Static and without side effects, so the list can call it for each element on each render.
    static bool IsSourceSlotBlocked(const Rules::TargetItem& targetItem);

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    // Polls for a press outside the window each frame, since such a press does not land on a
    // control of this popup.
    void OnLateFrame() override;

    Need<UI::IScreenInput> screenInput;
    Need<Rules::IPlayerItems> playerItems;
    Need<Rules::RecipeFuseParametersRegistry> recipeFuseParametersRegistry;
    Need<ItemWidgets::ItemPreviewRegistries> previews;

    Handle<UI::ViewToggler> viewToggler;
    // The area that counts as inside; a press beyond it closes the popup.
    Handle<Canvas::RectTransform> viewRect;
    Handle<FuseSelectionElementsContainerUIComponent> fuseSelectionElements;
    Handle<Canvas::Button> closeButton;

    ORVANE_FIELDS(screenInput, playerItems, recipeFuseParametersRegistry, previews, viewToggler, viewRect,
                  fuseSelectionElements, closeButton)
    ORVANE_METHODS(Back)
};

} // namespace Orvane::Client::RecipeFuse

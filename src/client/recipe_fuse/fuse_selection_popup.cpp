/*
 * Runs the popup that lists the items a recipe can melt. The store's active notification decides
 * whether it is open; while it is, the root collects the fitting items for the chosen recipe and
 * hands them to the container, which gives one element to each item and marks those already in a
 * slot. A click travels back from the element through a callback to the root, which sends a
 * request and leaves the selection itself alone. The new selection comes back with the next fuse
 * state. The root caches the item list, and rebuilds it when the player's items or the recipe
 * change.
 */
#include "client/recipe_fuse/fuse_selection_popup.h"

#include "client/item_widgets/item_preview.h"
#include "client/tooltips/item_detailed_info.h"
#include "client/tooltips/item_parameters_utils.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/static_group.h"
#include "model/crafting/free_craft_state.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/screens/notification_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/scene_object.h"
#include "rules/crafting/fuse_utils.h"
#include "rules/exchange/fuse.h"
#include "state/inventory/player_inventory_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "ui/input/screen_input.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::RecipeFuse {

using Rules::NotificationType;
using Rules::TargetItem;

void FuseSelectionElementUIComponent::OnCreate() {
    // Passes the element itself, so the receiver reads the item it holds at the time of the click
    // and not one captured here.
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(*this); });
}

void FuseSelectionElementUIComponent::OnStateChanges() {
    ItemWidgets::ItemPreviewCurrentState preview = currentState.Previews->Preview();
    const State::Item& item = currentState.TargetItem.Item;
    // Without an item id the preview keeps what Preview() gave it, and the rows below stay empty,
    // so the element shows its placeholder for missing stats.
    if (item.Id != Core::ItemId()) {
        preview.Item = item;
    }
    preview.IsCreatedItem = true;
    UpdateComponent(itemPreview, preview);
    std::vector<Battle::ItemInfoAttribute> rows;
    if (item.Id != Core::ItemId()) {
        Tooltips::ItemParametersUtils::TryGetStatsInfoAttributes(
            item, *preview.StatVisualRegistry, *preview.ItemStatsRegistry, *preview.ItemStatEnchantRegistry,
            *preview.ItemModifierStatRegistry, *preview.LocalizationProvider, rows);
    }
    // Has to come before the next line, which moves the rows away and leaves nothing dependable to
    // test.
    emptyAttributesRoot->SetActive(rows.empty());
    UpdateComponent(attributes)->Attributes = UI::SharedList<Battle::ItemInfoAttribute>(std::move(rows));
}

void FuseSelectionElementUIComponent::OnRender() {
    selectionRoot->SetActive(currentState.IsSelected);
    equippedRoot->SetActive(currentState.TargetItem.IsEquipped());
    // The delegate may be unset, which counts as not blocked. Blocking changes just the look here,
    // to half opacity; the click callback does not consult it.
    const bool blocked = currentState.BlockDelegate && currentState.BlockDelegate(currentState.TargetItem);
    canvasGroup->SetAlpha(blocked ? 0.5f : 1.0f);
}

// Finds the first selected entry that refers to the same item, or gives -1. With C and A selected,
// C gives 0, A gives 1 and B gives -1.
int FuseSelectionElementsContainerUIComponent::FindFuseSlotIndex(const UI::EquatableList<TargetItem>& selectedItems,
                                                                 const TargetItem& targetItemSlot) {
    for (int index = 0; index < selectedItems.Count(); ++index) {
        // Compares references and not contents, so two items that look alike are still told apart.
        if (selectedItems[index].IsSameReference(targetItemSlot)) {
            return index;
        }
    }
    return -1;
}

void FuseSelectionElementsContainerUIComponent::OnStateChanges() {
    const UI::EquatableList<TargetItem>& items = currentState.TargetItems;
    // Has to run before the loop, which indexes the views up to the item count less one.
    GetOrCreateItemViews(items.Count());
    for (int index = 0; index < items.Count(); ++index) {
        const int slot = FindFuseSlotIndex(currentState.SelectedItems, items[index]);
        UpdateComponent(views[index], {.TargetItem = items[index],
                                       .BlockDelegate = currentState.BlockDelegate,
                                       .IsSelected = slot >= 0,
                                       .SlotIndex = slot,
                                       .OnClick = currentState.OnClick,
                                       .Previews = currentState.Previews});
    }
    // With no items the loop above does nothing and this message takes the place of the list.
    noItemsMessageRoot->SetActive(items.IsEmpty());
}

void FuseItemSelectionNotificationRootUIComponent::OnCreate() {
    closeButton->OnClick.Subscribe(this, &FuseItemSelectionNotificationRootUIComponent::Back);
    // The callbacks are set once here. OnStateChanges later fills in the items and previews and
    // does not set these again, so it relies on them staying in the list's state.
    FuseSelectionElementsContainerCurrentState& list = fuseSelectionElements->InitState();
    list.OnClick = {this, &FuseItemSelectionNotificationRootUIComponent::OnClick};
    list.BlockDelegate = {this, [](const TargetItem& item) { return IsSourceSlotBlocked(item); }};
}

bool FuseItemSelectionNotificationRootUIComponent::IsSourceSlotBlocked(const TargetItem& targetItem) {
    // Any result other than Valid blocks the item, so a kind of failure added later blocks it too.
    return Rules::FuseStateUtils::ValidateTarget(targetItem) != Rules::FuseValidation::Valid;
}

void FuseItemSelectionNotificationRootUIComponent::OnStateChanges() {
    const bool active = currentState.NotificationState->ActiveNotification == NotificationType::FuseItemSelection;
    // Compared before the new value is stored, so the popup joins or leaves the back targets once
    // per opening or closing and not on each state change.
    if (active != internalState.IsActive) {
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, active, *store);
    }
    UpdateInternalState()->IsActive = active;
    // A closed popup does no item work. The list keeps its last contents until the popup is open
    // again with a recipe chosen.
    if (!active) {
        return;
    }
    const Core::RecipeId recipe = currentState.FuseState->SelectedRecipe;
    if (recipe == Core::RecipeId()) {
        return;
    }
    // Collecting the items is skipped while both values match. The first pass does collect:
    // SelectedRecipeId starts empty and an empty recipe has already returned above, so the two
    // differ even if the revision is still 0.
    if (internalState.PlayerItemsRevision != playerItems->Revision() || internalState.SelectedRecipeId != recipe) {
        const auto edit = UpdateInternalState();
        edit->PlayerItemsRevision = playerItems->Revision();
        edit->SelectedRecipeId = recipe;
        edit->TargetItems.SetData(
            Rules::FuseUtils::GetFuseTargetItems(*playerItems, recipeFuseParametersRegistry->Get(recipe)));
    }
    const auto edit = UpdateComponent(fuseSelectionElements);
    edit->TargetItems = internalState.TargetItems;
    // Refreshed on each pass, outside the cache above, because a click changes the selection
    // without having to change the player's items or the recipe.
    edit->SelectedItems.SetData(currentState.FuseState->SelectedItems, currentState.FuseState.Revision);
    edit->Previews = previews;
}

void FuseItemSelectionNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

void FuseItemSelectionNotificationRootUIComponent::OnLateFrame() {
    // The check for being open matters: Back clears the active notification without looking which
    // one it is, so a press while this popup is closed could otherwise close another.
    if (internalState.IsActive && UI::ScreenInputUtils::IsPressedOutsideWindow(*screenInput, *viewRect)) {
        Back();
    }
}

void FuseItemSelectionNotificationRootUIComponent::OnClick(const FuseSelectionElementUIComponent& component) {
    // Carries the item and no slot index or direction, so putting it in or taking it out is left
    // to the handler of the request.
    Send<StaticGroup>(Model::FuseSlotSelectRequest::WithValue(component.TargetItem()));
}

void FuseItemSelectionNotificationRootUIComponent::Back() {
    // Does not hide the view directly. OnStateChanges sees that the active notification is no
    // longer this one, and OnRender then follows IsActive.
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
}

} // namespace Orvane::Client::RecipeFuse

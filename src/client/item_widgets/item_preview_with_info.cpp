/*
 * Carries items, registries and a tap callback from a list container to one view per item, and
 * from there to the preview inside. A tap travels back through OnClick with a handle to the tapped
 * view.
 */
#include "client/item_widgets/item_preview_with_info.h"

namespace Orvane::Client::ItemWidgets {

namespace {

// A template because one container holds a SharedList and the other an EquatableList. The loop is
// bounded by the views, so the views must be sized to the items first.
template <class Views, class Items>
void UpdateViews(Views& views, const Items& items, const ItemPreviewClick& onClick,
                 const ItemPreviewCurrentState& preview) {
    for (int index = 0; index < views.Count(); ++index) {
        const auto edit = UI::UpdateComponent(views[index]);
        edit->Item = items[index];
        edit->OnClick = onClick;
        edit->Preview = preview;
    }
}

} // namespace

void ItemPreviewWithInfoUIComponent::OnCreate() {
    infoButton->OnClick.Subscribe(this, [this] {
        // Read at the moment of the tap, so the latest callback is used, and an unset one makes
        // the tap do nothing.
        if (currentState.OnClick) {
            currentState.OnClick(Handle<ItemPreviewWithInfoUIComponent>(this));
        }
    });
}

// A preview of a kind, not of an item the player owns: IsCreatedItem stays as the registries came.
void ItemPreviewWithInfoUIComponent::OnStateChanges() {
    const auto edit = UpdateComponent(itemPreviewUIComponent);
    // Saved first because the assignment of the whole state overwrites it.
    const bool isCreatedItem = edit->IsCreatedItem;
    *edit = currentState.Preview;
    // Has to follow that assignment too, since Preview has an Item member of its own that would
    // replace this one.
    edit->Item = currentState.Item;
    edit->IsCreatedItem = isCreatedItem;
}

void ItemPreviewWithInfoContainerUIComponent::OnStateChanges() {
    GetOrCreateItemViews(currentState.Items.Count());
    UpdateViews(views, currentState.Items, currentState.OnClick, currentState.Preview);
}

void ItemSlotPreviewContainerUIComponent::OnStateChanges() {
    GetOrCreateItemViews(currentState.Items.Count());
    UpdateViews(views, currentState.Items, currentState.OnClick, currentState.Preview);
}

} // namespace Orvane::Client::ItemWidgets

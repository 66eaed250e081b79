/*
 * Lets the player pick one of the offered modifiers for a slot of an item and writes the pick into
 * that item. State changes feed the container with the offers and the current index; a click on a
 * modifier only moves the index, and the select button commits it. A commit replaces the item
 * first and then dispatches the completion, the result window of the flow and the reset, in that
 * order. `IsActive` mirrors whether this notification is the active one and gates both drawing and
 * committing.
 */
#include "client/item_rarity_upgrade/change_modifier_popup.h"

#include "client/item_rarity_upgrade/modifier_choice_slots.h"
#include "client/items/item_modifier_texts.h"
#include "model/item_upgrades/item_rarity_upgrade_state.h"
#include "model/item_upgrades/reroll_modifier_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/items/item_modifier_service.h"
#include "rules/items/player_containers.h"
#include "ui/input/screen_input.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ItemRarityUpgrade {

using Model::ChangeModifierSource;
using Rules::NotificationType;

void ChangeModifierNotificationRootUIComponent::OnCreate() {
    selectButton->OnClick.Subscribe(this, &ChangeModifierNotificationRootUIComponent::OnReplaceModifierClick);
    // `OnStateChanges` fills the container's other fields but not this callback, so it has to be
    // set here.
    containerUIComponent->InitState().OnItemClick = {this,
                                                     &ChangeModifierNotificationRootUIComponent::OnSelectModifierClick};
}

void ChangeModifierNotificationRootUIComponent::OnStateChanges() {
    const bool active =
        currentState.NotificationState->ActiveNotification == NotificationType::ItemChangeModifierNotification;
    // `internalState` still holds the value of the previous pass, so this is true only on the
    // change from closed to open, and the popup messages are cleared once per opening.
    if (active && !internalState.IsActive) {
        store->Dispatch(Model::PopupMessagesClearedEvent{});
    }
    if (active) {
        const auto edit = UpdateComponent(containerUIComponent);
        edit->Modifiers = UI::SharedList<State::Modifier>(currentState.ItemModifierChangeState->Modifiers);
        edit->SelectedItemIndex = internalState.SelectedIndex;
        edit->IsAnimated = true;
        edit->ScreenInput = screenInput;
        edit->ItemModifierProvider = itemModifierProvider;
        edit->ItemModifierVisualInfoProvider = itemModifierVisualInfoProvider;
        edit->ItemModifierVisualRegistry = itemModifierVisualRegistry;
        edit->RarityProvider = rarityProvider;
        edit->LocalizationProvider = localizationProvider;
    }
    const auto edit = UpdateInternalState();
    // Closing returns the index to 0, so the next opening starts on the first offer.
    if (!active) {
        edit->SelectedIndex = 0;
    }
    // Written after the opening test above, which needs the old value.
    edit->IsActive = active;
}

void ChangeModifierNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    // The target item is read only while the popup is open; a hidden popup keeps its last tint.
    if (!internalState.IsActive) {
        return;
    }
    const auto rarity = static_cast<Core::RarityType>(currentState.ItemModifierChangeState->TargetItemSlot.Item.Rarity);
    const Color tint = rarityProvider->GetVisualByTypeOrDefault(rarity).BackgroundColor;
    for (const Handle<Canvas::Image>& image : coloredElements) {
        image->SetColor(tint);
    }
}

void ChangeModifierNotificationRootUIComponent::OnSelectModifierClick(std::uint8_t index) {
    UpdateInternalState()->SelectedIndex = index;
    // Called directly because this is what carries the new index into the container. The index is
    // stored as given, and its range is checked only on commit.
    OnStateChanges();
}

// A choice past the offered ones keeps the modifier that the operation left.
void ChangeModifierNotificationRootUIComponent::OnReplaceModifierClick() {
    const Model::ItemModifierChangeState& state = *store->Get<Model::ItemModifierChangeState>();
    if (!internalState.IsActive) {
        return;
    }
    // `state` refers into the store, and the events below may change what it holds, so everything
    // needed later is copied out before the first dispatch. `item` is a copy too, and edits to it
    // reach the player's items only through `ReplaceItem`.
    State::Item item = state.TargetItemSlot.Item;
    const State::SlotReference reference = state.TargetItemSlot.Reference;
    const int selected = internalState.SelectedIndex;
    const std::uint16_t slot = state.SelectedSlotIndex;
    const ChangeModifierSource source = state.Source;
    const Core::NpcShopId shop = state.NpcShopId;
    // The sign is tested before the cast, since a negative int would become a huge size. With
    // three offers, indices 0 to 2 replace the modifier and 3 does not; with no offers, none does.
    if (selected >= 0 && static_cast<std::size_t>(selected) < state.Modifiers.size()) {
        const State::Modifier chosen = state.Modifiers[static_cast<std::size_t>(selected)];
        itemModifierService->ReplaceModifier(item, chosen.Id, chosen.NormalizedValue, slot);
    }
    // Runs whether or not a modifier was replaced, and before the events, so that whatever reacts
    // to them finds the item already written.
    Rules::ReplaceItem(*playerItems, reference, item);
    store->Dispatch(Model::ItemModifierChangeCompleteEvent{.SelectedModifier = selected});
    ShowResultNotification(item, slot, shop, source);
    // The reset comes last, once the result window has been given its target.
    store->Dispatch(Model::ItemModifierChangeResetEvent{.SelectedModifier = selected});
}

void ChangeModifierNotificationRootUIComponent::ShowResultNotification(const State::Item& nextItem,
                                                                       std::uint16_t slotIndex,
                                                                       Core::NpcShopId npcShopId,
                                                                       ChangeModifierSource changeModifierSource) {
    // Each source activates its own window first and then sends it the target. `slotIndex` is the
    // slot within the item, not the position of the choice among the offers, although the event
    // field is called `SelectedModifierIndex`. The shop id goes only to the rarity upgrade window.
    switch (changeModifierSource) {
    case ChangeModifierSource::Reroll:
        store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification =
                                                                  NotificationType::RerollModifierResultNotification});
        store->Dispatch(Model::RerollModifierResultNotificationTargetChangedEvent{.TargetItem = nextItem,
                                                                                  .SelectedModifierIndex = slotIndex});
        return;
    case ChangeModifierSource::UpgradeRarity:
        store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification =
                                                                  NotificationType::ItemRarityUpgradeNotification});
        store->Dispatch(Model::ItemRarityUpgradeNotificationTargetChangedEvent{
            .TargetItem = nextItem, .SelectedModifierIndex = slotIndex, .NpcShopId = npcShopId});
        return;
    }
}

} // namespace Orvane::Client::ItemRarityUpgrade

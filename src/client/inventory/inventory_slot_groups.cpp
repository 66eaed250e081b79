/*
 * Hands the pockets down through three levels of widgets: the groups container feeds each titled
 * group, a group cuts its run out of the pockets into a list of slot states, and the slots
 * container copies that list into the slot views. Selection, drag state, click callbacks and
 * registries pass through each level unchanged. A group refills one list in place, so the
 * inventory's revision travels beside it to show that the contents changed.
 */
#include "client/inventory/inventory_slot_groups.h"

#include "battle/render/hud/lookup/player/player_states.h"
#include "client/inventory/inventory_slot_registries.h"
#include "configuration/localization/localization_provider.h"
#include "platform/canvas/text.h"
#include "state/inventory/player_inventory_state.h"

namespace Orvane::Client::Inventory {

void InventorySlotsContainerUIComponent::OnStateChanges() {
    GetOrCreateItemViews(currentState.Capacity, false);
    // Stands in for views beyond the list: with Capacity 6 and 4 states, views 4 and 5 get no item
    // and are unavailable. Sharing one default also clears what such a view showed before.
    const InventorySlotCurrentState empty;
    for (int index = 0; index < views.Count(); ++index) {
        const InventorySlotCurrentState& entry =
            index < currentState.SlotsState.Count() ? currentState.SlotsState[index] : empty;
        const auto edit = UpdateComponent(views[index]);
        // Only IsAvailable, IsReadOnly, Item and SlotData come from the slot's own entry. The rest
        // comes from the container, so setting another field in an entry has no effect.
        edit->SelectedElement = currentState.SelectedElement;
        edit->PlayerClassState = currentState.PlayerClassState;
        edit->Registries = currentState.Registries;
        edit->IsAvailable = entry.IsAvailable;
        edit->IsReadOnly = entry.IsReadOnly;
        edit->Item = entry.Item;
        edit->SlotData = entry.SlotData;
        edit->DragState = currentState.DragState;
        edit->DragAndDropEvents = currentState.DragAndDropEvents;
        edit->IsRareIndicatorActiveDelegate = currentState.IsRareIndicatorActiveDelegate;
        edit->OnClick = currentState.OnClick;
        edit->OnDoubleClick = currentState.OnDoubleClick;
        edit->GlobalConsumableCooldownState = currentState.GlobalConsumableCooldownState;
    }
}

void InventoryItemsGroupUIComponent::OnStateChanges() {
    const auto& inventory = currentState.PlayerInventory;
    // Leaves the slots as the previous pass filled them.
    if (!inventory || inventory->Pockets.Items.empty()) {
        return;
    }
    const State::SlotList& pockets = inventory->Pockets.Items;

    const auto edit = UpdateComponent(slots);
    edit->SelectedElement = currentState.SelectedElement;
    edit->PlayerClassState = currentState.PlayerClassState;
    edit->Registries = currentState.Registries;
    edit->Capacity = currentState.MaxCapacity;

    if (!internalState.Slots) {
        // Made once over the vector inside slotStates. Later passes must refill that same vector
        // and not put another in its place.
        internalState.Slots = UI::SharedList<InventorySlotCurrentState>::Within(*slotStates, slotStates->Elements);
    }
    std::vector<InventorySlotCurrentState>& made = slotStates->Elements;
    made.clear();
    for (int index = 0; index < currentState.MaxCapacity; ++index) {
        const int slot = currentState.StartIndex + index;
        const std::size_t at = static_cast<std::size_t>(slot);
        // A slot outside the pockets shows as empty. With StartIndex 8, MaxCapacity 4 and 10
        // pockets, slots 8 and 9 are read while 10 and 11 hold nothing. The test for a negative
        // slot matters because the cast would turn it into a huge index.
        const std::optional<State::Item> item = slot >= 0 && at < pockets.size() ? pockets[at] : std::nullopt;
        const bool holdsItem = item && item->Id.Value != 0;
        InventorySlotCurrentState& entry = made.emplace_back();
        // An item beyond the usable capacity keeps its slot open, so that it can still be dragged
        // out. With AvailableCapacity 3, index 4 is usable while it holds an item and closes once
        // it is empty.
        entry.IsAvailable = index < currentState.AvailableCapacity || holdsItem;
        entry.IsReadOnly = index < currentState.ReadOnlyCapacity;
        entry.Item = item;
        // The reference carries the index in the pockets, not in the group: the third view of a
        // group starting at 8 refers to slot 10. It must fit in 16 bits.
        entry.SlotData.Reference = {State::ContainerReference::Pockets, static_cast<std::uint16_t>(slot)};
    }

    edit->AvailableCapacity = currentState.AvailableCapacity;
    edit->ContainerRevision = inventory.Revision;
    edit->SlotsState = internalState.Slots;
    edit->DragState = currentState.DragState;
    edit->DragAndDropEvents = currentState.DragAndDropEvents;
    edit->IsRareIndicatorActiveDelegate = currentState.IsRareIndicatorActiveDelegate;
    edit->OnClick = currentState.OnClick;
    edit->OnDoubleClick = currentState.OnDoubleClick;
    // Without a consumable state a default cooldown is sent, which replaces the one from an
    // earlier pass.
    edit->GlobalConsumableCooldownState = currentState.PlayerConsumableState
                                              ? currentState.PlayerConsumableState->ConsumableCooldown()
                                              : Battle::CooldownState();
}

void InventoryItemsGroupUIComponent::OnRender() {
    const auto* registries = currentState.Registries.Get();
    // If the label, the registries or the provider is absent, the label keeps its present text.
    if (labelText && registries && registries->Preview.LocalizationProvider) {
        labelText->SetText(registries->Preview.LocalizationProvider->GetLocalizedString(currentState.GroupNameId));
    }
}

void InventoryItemsGroupsContainerUIComponent::OnStateChanges() {
    // With no groups, views made earlier stay as they are.
    if (currentState.GroupsState.IsEmpty()) {
        return;
    }
    GetOrCreateItemViews(currentState.GroupsState.Count(), false);
    for (int index = 0; index < views.Count(); ++index) {
        // Read by view index without a bounds check, so there must not be more views than groups.
        const InventoryItemsGroupCurrentState& group = currentState.GroupsState[index];
        const auto edit = UpdateComponent(views[index]);
        edit->SelectedElement = currentState.SelectedElement;
        edit->PlayerInventory = currentState.PlayerInventory;
        edit->PlayerConsumableState = currentState.PlayerConsumableState;
        edit->PlayerClassState = currentState.PlayerClassState;
        edit->Registries = currentState.Registries;
        edit->DragAndDropEvents = currentState.DragAndDropEvents;
        edit->DragState = currentState.DragState;
        edit->OnClick = currentState.OnClick;
        edit->OnDoubleClick = currentState.OnDoubleClick;
        edit->Locale = currentState.Locale;
        // The title and the run's numbers are the group's own; the fields above are shared, and
        // those in the group's entry are ignored.
        edit->GroupNameId = group.GroupNameId;
        edit->StartIndex = group.StartIndex;
        edit->MaxCapacity = group.MaxCapacity;
        edit->AvailableCapacity = group.AvailableCapacity;
        edit->ReadOnlyCapacity = group.ReadOnlyCapacity;
    }
}

} // namespace Orvane::Client::Inventory

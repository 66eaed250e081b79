/*
 * Pushes a slot's given state down to its drag cell, item preview and cooldown widget, then draws
 * the slot from that state and two internal flags. OnStateChanges does the pushing and works out
 * the flags; OnFrame ends the cooldown flag when time runs out and moves the shine on; OnRender
 * reads state and flags and changes neither. The item's configuration entry is looked up once per
 * state change and may be null. The button and the preview must be present, while the decorative
 * parts are tested before use.
 */
#include "client/inventory/inventory_slot.h"

#include "client/dialogs/popups.h"
#include "client/inventory/inventory_slot_registries.h"
#include "client/item_widgets/item_preview.h"
#include "configuration/core/item_registry.h"
#include "platform/base/clock.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic_effect.h"
#include "platform/canvas/image.h"
#include "ui/buttons/buttons.h"
#include "ui/progress/cooldown_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Inventory {

namespace {

bool IsCooldownRunning(const Battle::CooldownState& cooldown, double now) {
    return cooldown.HasValue && Battle::CooldownStateExtensions::IsCooldown(cooldown, now);
}

// Without registries or a clock the time is 0, and a cooldown is then judged against 0.
double BattleTimeOf(const InventorySlotRegistries* registries) {
    return registries && registries->TimeProvider ? registries->TimeProvider->CurrentBattleTime() : 0;
}

} // namespace

bool InventorySlotUIComponent::IsSelected() const {
    // Selection is by identity, so two slots with equal items are not both selected. The cast
    // picks the selection base, whose address inside the object can differ from that of the slot
    // itself.
    return currentState.SelectedElement.Get() == static_cast<const Model::IInventorySelectionElement*>(this);
}

void InventorySlotUIComponent::ShowAsDropTarget() const {
    // Writes the same alpha and colour as OnRender, so it has to run after it; the next OnRender
    // puts the ordinary look back.
    if (backgroundGroup) {
        backgroundGroup->SetAlpha(selectedAlpha);
    }
    if (backgroundImage) {
        backgroundImage->SetColor(defaultColor);
    }
}

void InventorySlotUIComponent::OnCreate() {
    // The callback is read from currentState at the moment of the click, so a new one takes effect
    // without subscribing again.
    button->OnSingleClick.Subscribe(this, [this] { currentState.OnClick(*this); });
    button->OnDoubleTap.Subscribe(this, [this] { currentState.OnDoubleClick(*this); });
}

void InventorySlotUIComponent::OnStateChanges() {
    const InventorySlotRegistries* registries = currentState.Registries.Get();
    const Configuration::ItemRegistry* items = registries ? registries->Preview.ItemRegistry.Get() : nullptr;
    const Configuration::ItemEntry* entry = HasItem() && items ? items->TryGet(currentState.Item->Id) : nullptr;

    UpdateDragAndDropCell(entry);
    UpdateItemPreview();

    // The cooldown is shared by all consumables, so it depends on the entry's type and not on
    // which item was used.
    const bool onCooldown = entry && entry->Type == Configuration::ItemType::Consumable &&
                            IsCooldownRunning(currentState.GlobalConsumableCooldownState, BattleTimeOf(registries));
    {
        const auto edit = UpdateInternalState();
        edit->IsOnCooldown = onCooldown;
        // The delegate also gets the item of an empty slot, so it must cope with an empty
        // optional.
        edit->IsRarityVFX =
            currentState.IsRareIndicatorActiveDelegate && currentState.IsRareIndicatorActiveDelegate(currentState.Item);
    }
    // Off cooldown the widget keeps its last state, which does not show because OnRender hides
    // cooldownRoot.
    if (onCooldown) {
        UpdateCooldown();
    }
}

void InventorySlotUIComponent::UpdateDragAndDropCell(const Configuration::ItemEntry* entry) {
    // An id of 0 counts as no item for dragging.
    const bool hasItem = HasItem() && currentState.Item->Id.Value != 0;
    const auto edit = UpdateComponent(dragAndDrop);
    edit->ScreenInput = currentState.Registries ? currentState.Registries->ScreenInput : nullptr;
    edit->CanDrag = currentState.IsAvailable && hasItem;
    edit->CanDrop = currentState.IsAvailable;
    edit->DragState.Input = currentState.DragState.Input;
    edit->DragState.ScrollRect = currentState.DragState.ScrollRect;
    edit->DragState.DraggedItem = currentState.DragState.DraggedItem;
    edit->Events = currentState.DragAndDropEvents;
    edit->SlotData = currentState.SlotData;
    // Must follow the copy of SlotData, which would overwrite both the id and the entry.
    edit->SlotData.ItemId = hasItem ? currentState.Item->Id : Core::ItemId();
    edit->SlotData.Entry = entry;
}

void InventorySlotUIComponent::UpdateItemPreview() {
    const auto edit = UpdateComponent(itemPreview);
    if (currentState.Registries) {
        *edit = currentState.Registries->Preview;
    }
    // Set after the template is copied, since that copy replaces the whole preview state and
    // brings no item.
    edit->Item = currentState.Item;
    edit->IsCreatedItem = true;
}

void InventorySlotUIComponent::UpdateCooldown() {
    if (!cooldownComponent) {
        return;
    }
    const auto edit = UpdateComponent(cooldownComponent);
    edit->TimeProvider = currentState.Registries ? currentState.Registries->TimeProvider : nullptr;
    edit->HideCooldownText = true;
    edit->CooldownState = currentState.GlobalConsumableCooldownState;
}

void InventorySlotUIComponent::OnFrame() {
    if (!HasItem()) {
        return;
    }
    UpdateCooldownComponent();
    UpdateRarityEffect();
}

void InventorySlotUIComponent::UpdateCooldownComponent() {
    // Time running out is not a state change, so it is polled here. The flag is only cleared, once
    // per cooldown; a new cooldown is raised by OnStateChanges.
    if (internalState.IsOnCooldown &&
        !IsCooldownRunning(currentState.GlobalConsumableCooldownState, BattleTimeOf(currentState.Registries.Get()))) {
        UpdateInternalState()->IsOnCooldown = false;
    }
}

// Every shining slot is given the same time, so that they all shine together.
void InventorySlotUIComponent::UpdateRarityEffect() {
    if (internalState.IsRarityVFX && rarityEffectTweener) {
        rarityEffectTweener->SetTime(Clock::Time());
    }
}

void InventorySlotUIComponent::OnRender() {
    const bool hasItem = HasItem();
    const bool isAvailable = currentState.IsAvailable;
    if (backgroundGroup) {
        const bool isOccupied = hasItem && isAvailable;
        // With the header's defaults, an empty or unavailable slot gets 1, a usable slot with an
        // item 0.25, and the same slot when selected 1.
        backgroundGroup->SetAlpha(!isOccupied ? 1.0f : IsSelected() ? selectedAlpha : defaultAlpha);
    }
    if (backgroundImage) {
        // Being unavailable outweighs the item: a closed slot that holds one still gets
        // disabledColor.
        backgroundImage->SetColor(!isAvailable ? disabledColor : hasItem ? defaultColor : emptyColor);
    }
    itemPreview->Owner().SetActive(hasItem);
    if (activeRoot) {
        activeRoot->SetActive(isAvailable);
    }
    if (inactiveRoot) {
        inactiveRoot->SetActive(!isAvailable);
    }
    if (crossIcon) {
        crossIcon->SetActive(!currentState.IsReadOnly);
    }
    if (chainIcon) {
        chainIcon->SetActive(currentState.IsReadOnly);
    }
    if (cooldownRoot) {
        cooldownRoot->SetVisible(internalState.IsOnCooldown);
    }
    if (rarityEffect) {
        rarityEffect->SetEnabled(internalState.IsRarityVFX);
    }
}

} // namespace Orvane::Client::Inventory

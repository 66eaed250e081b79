/*
 * Shows the pockets of the player's preset as quick slots and reports taps on them. The container
 * works out from the inventory and belt how many slots are open, then gives each slot view its
 * item, flags and cooldown; the view passes these on to its item preview and cooldown widget. A
 * tap goes the other way, from button to slot to container, which adds the preset slot it stands
 * for. The cooldown flag is set when state changes and cleared by the frame update.
 */
#include "client/item_widgets/quick_slots.h"

#include "rules/containers/inventory_update_contexts.h"

namespace Orvane::Client::ItemWidgets {

namespace {

constexpr int SlotCount = State::PlayerInventoryConfig::BeltSlotsCount;

// Relies on the pocket values following one another from Pocket1: index 0 gives Pocket1 itself,
// index 2 the value two above it.
State::PresetSlot QuickSlotAt(int index) {
    return static_cast<State::PresetSlot>(static_cast<std::uint16_t>(State::PresetSlot::Pocket1) + index);
}

} // namespace

void QuickSlotUIComponent::OnCreate() {
    button->OnPointerUp = [this](bool isPointerOver) {
        // A release away from the button cancels the tap.
        if (isPointerOver) {
            currentState.OnClick();
        }
    };
}

void QuickSlotUIComponent::OnStateChanges() {
    // A closed or empty slot keeps what its widgets last received; OnRender hides the view by the
    // same two flags.
    if (!currentState.IsAvailable || !currentState.HasItem) {
        return;
    }
    {
        const auto edit = UpdateComponent(itemPreviewUIComponent);
        *edit = currentState.Preview;
        edit->Item = currentState.Item;
        edit->IsCreatedItem = true;
    }
    const double now = currentState.TimeProvider ? currentState.TimeProvider->CurrentBattleTime() : 0;
    {
        const auto edit = UpdateInternalState();
        edit->CooldownState = currentState.GlobalConsumableCooldown;
        edit->IsOnCooldown = Battle::CooldownStateExtensions::IsCooldown(currentState.GlobalConsumableCooldown, now);
    }
    const auto edit = UpdateComponent(cooldownComponent);
    edit->CooldownState = currentState.GlobalConsumableCooldown;
    edit->HideCooldownText = true;
    edit->TimeProvider = currentState.TimeProvider;
}

void QuickSlotUIComponent::OnRender() {
    cooldownRoot->SetActive(currentState.HasItem && internalState.IsOnCooldown);
    lockIcon->SetActive(!currentState.IsAvailable);
    const bool isVisible = currentState.HasItem && currentState.IsAvailable;
    // An open slot takes its tap and key even when empty, so that the HUD can say so: a player whose potions ran out
    // in a fight would otherwise press it and see nothing happen.
    button->SetInteractable(currentState.IsAvailable && currentState.IsPlayerAlive);
    viewToggler->SetVisible(isVisible);
}

// Reaching the end of a cooldown changes no input state, so it has to be noticed here. With an End
// of 12.5 the flag stays set at 12.4 and is cleared on the first frame at 12.5 or later, after
// which the early return skips the check.
void QuickSlotUIComponent::OnFrame() {
    if (!currentState.HasItem || !internalState.IsOnCooldown || !currentState.TimeProvider) {
        return;
    }
    if (currentState.TimeProvider->CurrentBattleTime() >= internalState.CooldownState.End) {
        UpdateInternalState()->IsOnCooldown = false;
    }
}

void QuickSlotContainerUIComponent::OnCreate() {
    GetOrCreateItemViews(SlotCount);
    for (int index = 0; index < views.Count(); ++index) {
        // Captures index by value, so each slot reports its own pocket, while the container's
        // callback is looked up at the tap. OnStateChanges leaves OnClick alone, so setting it
        // once is enough.
        views[index].InitState().OnClick = [this, index] { currentState.OnClick(QuickSlotAt(index)); };
    }
}

void QuickSlotContainerUIComponent::OnStateChanges() {
    // Stays 0 until the inventory and both registries are there, which leaves every slot locked.
    int usable = 0;
    if (currentState.InventoryState && currentState.BeltRegistry && currentState.Preview.ItemRegistry) {
        usable = Rules::GetBeltCapacity(*currentState.InventoryState, *currentState.BeltRegistry,
                                        *currentState.Preview.ItemRegistry)
                     .Effective;
    }
    GetOrCreateItemViews(SlotCount);
    for (int index = 0; index < views.Count(); ++index) {
        const std::size_t slot = static_cast<std::size_t>(QuickSlotAt(index));
        const State::SlotList* preset =
            currentState.InventoryState ? &currentState.InventoryState->Preset.Items : nullptr;
        // A preset list too short to reach this pocket is treated as an empty slot.
        const State::Slot item = preset && slot < preset->size() ? (*preset)[slot] : State::Slot();
        // An item whose id is 0 counts as no item.
        const bool hasItem = item && item->Id.Value != 0;
        const auto edit = UpdateComponent(views[index]);
        edit->Preview = currentState.Preview;
        edit->TimeProvider = currentState.TimeProvider;
        // With 2 usable, indexes 0 and 1 are open and the rest are locked.
        edit->IsAvailable = index < usable;
        edit->IsPlayerAlive = currentState.IsAlive;
        edit->HasItem = hasItem;
        edit->GlobalConsumableCooldown = currentState.GlobalConsumableCooldown;
        // Writes the item only when it differs and will be shown. The old one may stay in a closed
        // or empty slot, because the slot's OnStateChanges returns before using it.
        if (edit->IsAvailable && hasItem && !(*item == edit->Item)) {
            edit->Item = *item;
        }
    }
}

} // namespace Orvane::Client::ItemWidgets

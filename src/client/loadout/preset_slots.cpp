/*
 * Feeds the preset's items into the fixed slots of the loadout and draws what is special to such a
 * slot: the class rank lock, the icon of an empty slot and the mark of a drop target.
 * PresetSlotsUIComponent pairs items and slots by index and pushes a full state into each slot.
 * PresetSlotUIComponent then prepares its lock when the state changes and decides what is visible
 * when it renders, each time together with the base slot's own step.
 */
#include "client/loadout/preset_slots.h"

#include "battle/render/hud/lookup/player/player_states.h"
#include "client/class_progress/class_rank_lock.h"
#include "client/inventory/inventory_slot_registries.h"
#include "rules/classes/class_utils.h"
#include "rules/containers/inventory_update_contexts.h"
#include "rules/items/inventory_utils.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/player_inventory_state.h"

namespace Orvane::Client::Loadout {

using State::PresetSlot;

// False when nothing is dragged, when the armour registry is missing, or when the dragged cell has
// item id 0 or no entry. These checks come first because the final call dereferences both the
// entry and the registry.
bool PresetSlotUIComponent::IsSuitableSlot() const {
    const Handle<UI::DragCellUIComponent>& dragged = currentState.DragState.DraggedItem;
    const Inventory::InventorySlotRegistries* registries = currentState.Registries.Get();
    if (!dragged || !registries || !registries->ArmorRegistry) {
        return false;
    }
    const UI::ContainerSlotUIData& data = dragged->SlotData();
    if (data.ItemId.Value == 0 || !data.Entry) {
        return false;
    }
    return Rules::InventoryUtils::IsSuitableSlotForPreset(slotType, data.ItemId, *data.Entry,
                                                          *registries->ArmorRegistry);
}

void PresetSlotUIComponent::OnStateChanges() {
    const State::PlayerClassState* classes = currentState.PlayerClassState.State.Get();
    const Inventory::InventorySlotRegistries* registries = currentState.Registries.Get();
    if (classes && registries && registries->ClassConfigRegistry && classRankLockUIComponent) {
        const Core::ClassId classId = classes->CurrentClassId;
        const int rank = Rules::ClassUtils::GetClassRank(*classes, classId);
        const int required =
            Rules::ClassUtils::GetRequiredRankForSlot(*classes, *registries->ClassConfigRegistry, slotType);
        // The lock gets its content only while the rank falls short: rank 3 against a required 5
        // fills it, rank 5 does not. Otherwise it keeps its last content, and OnRender decides
        // whether it is seen.
        if (rank < required) {
            UpdateComponent(classRankLockUIComponent,
                            {.ClassId = classId,
                             .RequiredClassRank = required,
                             .ClassVisualRegistry = registries->ClassVisualRegistry,
                             .LeaderboardVisualRegistry = registries->LeaderboardVisualRegistry,
                             .RankVisualRegistry = registries->Preview.RankVisualRegistry});
        }
    }
    InventorySlotUIComponent::OnStateChanges();
}

void PresetSlotUIComponent::OnRender() {
    InventorySlotUIComponent::OnRender();
    const State::PlayerClassState* classes = currentState.PlayerClassState.State.Get();
    const Inventory::InventorySlotRegistries* registries = currentState.Registries.Get();
    if (classRankLockUIComponent && classes && registries && registries->ClassConfigRegistry) {
        // Asks the class rule alone, unlike IsAvailable, which is also true for any slot that
        // holds an item. A slot can thus show its lock and still count as available.
        classRankLockUIComponent->Owner().SetActive(
            !Rules::ClassUtils::IsPresetSlotAvailable(*classes, *registries->ClassConfigRegistry, slotType));
    }
    if (slotIcon) {
        slotIcon->SetActive(!disableSlotIcon && !HasItem() && currentState.IsAvailable);
    }
    if (currentState.IsAvailable && IsSuitableSlot()) {
        ShowAsDropTarget();
    }
}

void PresetSlotsUIComponent::OnCreate() {
    // The order is a contract: a position here is also the index in Preset.Items, the PresetSlot
    // value and the SlotId. Weapon is 4, belt is 7, the quick slots are 8 to 11 and the amulet is
    // 14, so swapping two entries would show items in the wrong slots.
    slotComponents = {headSlot,   footSlot,   legsSlot,   bodySlot,   weaponSlot, pocketSlot, backpackSlot, beltSlot,
                      quickSlot1, quickSlot2, quickSlot3, quickSlot4, ringSlot1,  ringSlot2,  amuletSlot};
}

void PresetSlotsUIComponent::OnStateChanges() {
    const PresetSlotsCurrentState& state = currentState;
    if (!state.PlayerInventory || state.PlayerInventory->Preset.Items.empty() || !state.Registries ||
        !state.BeltRegistry || !state.PlayerClassState) {
        // The slots keep the state they were last given; they are not cleared.
        return;
    }
    const State::SlotList& preset = state.PlayerInventory->Preset.Items;
    const Configuration::ItemRegistry& items = *state.Registries->Preview.ItemRegistry;
    // Taken once before the loop, since it depends on the inventory as a whole and not on the slot
    // at hand.
    const Rules::GearCapacity belt =
        Rules::PlayerInventoryExtension::GetBeltCapacity(*state.PlayerInventory, *state.BeltRegistry, items);
    // The shorter list sets the limit: a preset of 12 items updates slots 0 to 11 and leaves 12 to
    // 14 untouched.
    const int count = std::min(CountOf(preset), CountOf(slotComponents));
    for (int index = 0; index < count; ++index) {
        const State::Slot& item = preset[static_cast<std::size_t>(index)];
        const auto slot = static_cast<PresetSlot>(index);
        const bool holdsItem = !State::IsEmpty(item);
        // An item already in place keeps its slot available even if the belt or the class would
        // not open it; only an empty slot is put to those rules.
        UpdateComponent(
            slotComponents[static_cast<std::size_t>(index)],
            {.IsAvailable = holdsItem ||
                            Rules::InventoryUtils::IsPresetSlotAvailable(slot, belt.Effective, *state.PlayerClassState,
                                                                         *state.Registries->ClassConfigRegistry),
             .IsReadOnly = index - 7 <= belt.Nominal,
             .Item = item,
             .SlotData = {.Reference = {.Container = State::ContainerReference::Preset,
                                        .SlotId = static_cast<std::uint16_t>(index)}},
             .SelectedElement = state.SelectedElement,
             .DragAndDropEvents = state.DragAndDropEvents,
             .DragState = state.DragState,
             .GlobalConsumableCooldownState = state.PlayerConsumableState
                                                  ? state.PlayerConsumableState->ConsumableCooldown()
                                                  : Battle::CooldownState(),
             .OnClick = {this, [this](Inventory::InventorySlotUIComponent& tapped) { currentState.OnClick(tapped); }},
             .OnDoubleClick = {this,
                               [this](Inventory::InventorySlotUIComponent& tapped) {
                                   // Looked up through this at the moment of the tap, so the
                                   // handler used is the one in the current state, not the one
                                   // present when the slot was updated.
                                   currentState.OnDoubleClick(tapped);
                               }},
             .PlayerClassState = state.PlayerClassState,
             .Registries = state.Registries});
    }
}

} // namespace Orvane::Client::Loadout

#pragma once

#include <vector>

#include "client/inventory/inventory_slot.h"
#include "rules/items/capacity_registries.h"
#include "state/inventory/preset_slot.h"

namespace Orvane::Battle {
class PlayerConsumableState;
}

namespace Orvane::Client::ClassProgress {
class ClassRankLockUIComponent;
}

namespace Orvane::Client::Loadout {

// A slot of the preset: it lights up while what is dragged would fit, and wears the class's rank lock while the class
// has not opened it.
class PresetSlotUIComponent final : public Inventory::InventorySlotUIComponent {
public:
    // Whether the cell being dragged may be dropped here.
    bool IsSuitableSlot() const;

private:
    void OnStateChanges() override;
    void OnRender() override;

    Handle<SceneObject> slotIcon;
    bool disableSlotIcon = false;
    Handle<ClassProgress::ClassRankLockUIComponent> classRankLockUIComponent;
    State::PresetSlot slotType{};

    ORVANE_FIELDS(slotIcon, disableSlotIcon, classRankLockUIComponent, slotType)
};

struct PresetSlotsCurrentState {
    Handle<Model::IInventorySelectionElement> SelectedElement;
    UI::DragCellCurrentState DragState;
    UI::DragAndDropEvents DragAndDropEvents;
    Inventory::InventorySlotCallback OnClick;
    Inventory::InventorySlotCallback OnDoubleClick;
    Snapshot<State::PlayerInventoryState> PlayerInventory;
    Snapshot<Battle::PlayerConsumableState> PlayerConsumableState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Ref<Rules::BeltRegistry> BeltRegistry;
    Ref<Inventory::InventorySlotRegistries> Registries;
};

// The fifteen slots of the preset, in the order of its slots. A slot that the class or the belt keeps closed still
// shows what it holds.
class PresetSlotsUIComponent final : public UI::UIComponent<PresetSlotsCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;

    Handle<PresetSlotUIComponent> headSlot;
    Handle<PresetSlotUIComponent> footSlot;
    Handle<PresetSlotUIComponent> legsSlot;
    Handle<PresetSlotUIComponent> bodySlot;
    Handle<PresetSlotUIComponent> weaponSlot;
    Handle<PresetSlotUIComponent> pocketSlot;
    Handle<PresetSlotUIComponent> backpackSlot;
    Handle<PresetSlotUIComponent> beltSlot;
    Handle<PresetSlotUIComponent> quickSlot1;
    Handle<PresetSlotUIComponent> quickSlot2;
    Handle<PresetSlotUIComponent> quickSlot3;
    Handle<PresetSlotUIComponent> quickSlot4;
    Handle<PresetSlotUIComponent> ringSlot1;
    Handle<PresetSlotUIComponent> ringSlot2;
    Handle<PresetSlotUIComponent> amuletSlot;
    std::vector<Handle<PresetSlotUIComponent>> slotComponents;

    ORVANE_FIELDS(headSlot, footSlot, legsSlot, bodySlot, weaponSlot, pocketSlot, backpackSlot, beltSlot, quickSlot1,
                  quickSlot2, quickSlot3, quickSlot4, ringSlot1, ringSlot2, amuletSlot)
};

} // namespace Orvane::Client::Loadout

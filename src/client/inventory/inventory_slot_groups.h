#pragma once

#include <vector>

#include "battle/declarations.h"
#include "client/inventory/inventory_slot.h"
#include "configuration/localization/locale.h"
#include "core/ids/ids.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/shared_list.h"

namespace Orvane::Battle {
class PlayerConsumableState;
} // namespace Orvane::Battle

namespace Orvane::Client::Inventory {

struct InventorySlotsContainerCurrentState {
    int Capacity = 0; // slot views
    int AvailableCapacity = 0;
    // The slots' list is the same object from pass to pass: the revision is what shows a change of the container.
    std::uint64_t ContainerRevision = 0;
    Handle<Model::IInventorySelectionElement> SelectedElement;
    UI::SharedList<InventorySlotCurrentState> SlotsState;
    UI::DragCellCurrentState DragState;
    UI::DragAndDropEvents DragAndDropEvents;
    Battle::CooldownState GlobalConsumableCooldownState;
    IsRareIndicatorActiveDelegate IsRareIndicatorActiveDelegate;
    InventorySlotCallback OnClick;
    InventorySlotCallback OnDoubleClick;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Ref<InventorySlotRegistries> Registries;
};

// A run of slots. Views past the end of the list show empty slots that take nothing.
class InventorySlotsContainerUIComponent final
    : public UI::ContainerUIComponent<InventorySlotsContainerCurrentState, UI::None, InventorySlotUIComponent> {
    void OnStateChanges() override;
};

struct InventoryItemsGroupCurrentState {
    Core::UILocalizationId GroupNameId;
    int StartIndex = 0;        // the first slot of the pockets shown
    int MaxCapacity = 0;       // slots shown
    int AvailableCapacity = 0; // slots usable even while empty
    int ReadOnlyCapacity = 0;  // leading slots that are closed only while their container is broken
    IsRareIndicatorActiveDelegate IsRareIndicatorActiveDelegate;
    UI::DragAndDropEvents DragAndDropEvents;
    UI::DragCellCurrentState DragState;
    InventorySlotCallback OnClick;
    InventorySlotCallback OnDoubleClick;
    Configuration::Locale Locale = Configuration::Locale::EN;
    Handle<Model::IInventorySelectionElement> SelectedElement;
    Snapshot<State::PlayerInventoryState> PlayerInventory;
    Snapshot<Battle::PlayerConsumableState> PlayerConsumableState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Ref<InventorySlotRegistries> Registries;
};

struct InventoryItemsGroupInternalState {
    // Refilled on every pass, and the same list for the widget's life.
    UI::SharedList<InventorySlotCurrentState> Slots;
};

// A titled run of the pockets' slots.
class InventoryItemsGroupUIComponent final
    : public UI::UIComponent<InventoryItemsGroupCurrentState, InventoryItemsGroupInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    // Apart from the widget, which the list would otherwise keep alive.
    struct SlotStates final : Object {
        std::vector<InventorySlotCurrentState> Elements;
    };

    Ref<SlotStates> slotStates = MakeRef<SlotStates>();

    Handle<Canvas::Text> labelText;
    Handle<InventorySlotsContainerUIComponent> slots;

    ORVANE_FIELDS(labelText, slots)
};

struct InventoryItemsGroupsContainerCurrentState {
    Handle<Model::IInventorySelectionElement> SelectedElement;
    UI::DragCellCurrentState DragState;
    UI::SharedList<InventoryItemsGroupCurrentState> GroupsState;
    UI::DragAndDropEvents DragAndDropEvents;
    InventorySlotCallback OnClick;
    InventorySlotCallback OnDoubleClick;
    Configuration::Locale Locale = Configuration::Locale::EN;
    Snapshot<State::PlayerInventoryState> PlayerInventory;
    Snapshot<Battle::PlayerConsumableState> PlayerConsumableState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Ref<InventorySlotRegistries> Registries;
};

// The titled groups of the pockets, one view for each.
class InventoryItemsGroupsContainerUIComponent final
    : public UI::ContainerUIComponent<InventoryItemsGroupsContainerCurrentState, UI::None,
                                      InventoryItemsGroupUIComponent> {
    void OnStateChanges() override;
};

} // namespace Orvane::Client::Inventory

/*
 * Turns a drop into a move between containers by reading the slot references of the cells and
 * leaving the decision to the preset's rules.
 */
#include "client/inventory/drag_and_drop_utils.h"

#include "ui/drag_and_drop/drag_and_drop_cell.h"
#include "ui/drag_and_drop/drag_and_drop_state.h"

namespace Orvane::Client::DragAndDropUtils {

using namespace Rules::InventoryPresetContainerExtension;

void DropTo(Rules::IPlayerContainers& playerItems, const UI::DragAndDropState& dragAndDropState,
            const UI::DropCellUIComponent& dropCell, const Rules::BeltRegistry& belts) {
    // The dragged cell comes from the drag state here, while the zone drop below is handed its
    // cell by the caller.
    if (const auto& dragged = dragAndDropState.DraggedComponent) {
        DropOnSlot(playerItems, dragged->SlotData().Reference, dropCell.SlotData().Reference, belts);
    }
}

void OnDropInZone(Rules::IPlayerContainers& playerItems, const Handle<UI::DragCellUIComponent>& dragCell,
                  State::ContainerReference target, const Rules::BeltRegistry& belts) {
    // A zone has no slot of its own, so the target is a whole container.
    if (dragCell) {
        DropOnContainer(playerItems, dragCell->SlotData().Reference, target, belts);
    }
}

} // namespace Orvane::Client::DragAndDropUtils

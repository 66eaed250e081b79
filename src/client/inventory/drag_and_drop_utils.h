#pragma once

#include "rules/inventory/preset_moves.h"
#include "ui/declarations.h"

// The two drops of the item screens, once the preset's rules have allowed them. Without a dragged cell nothing happens.
namespace Orvane::Client::DragAndDropUtils {

void DropTo(Rules::IPlayerContainers& playerItems, const UI::DragAndDropState& dragAndDropState,
            const UI::DropCellUIComponent& dropCell, const Rules::BeltRegistry& belts);
void OnDropInZone(Rules::IPlayerContainers& playerItems, const Handle<UI::DragCellUIComponent>& dragCell,
                  State::ContainerReference target, const Rules::BeltRegistry& belts);

} // namespace Orvane::Client::DragAndDropUtils

#include "client/inventory/module.h"

#include "battle/render/hud/lookup/player/player_states.h"
#include "client/dialogs/popups.h"
#include "client/inventory/inventory_slot.h"
#include "client/inventory/inventory_slot_groups.h"
#include "client/inventory/inventory_slot_registries.h"
#include "client/item_widgets/item_preview.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic_effect.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/player_inventory_state.h"
#include "ui/buttons/buttons.h"
#include "ui/progress/cooldown_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Inventory {

void RegisterInventoryTypes(Module& module) {
    module.Add<InventorySlotUIComponent, InventorySlotsContainerUIComponent, InventoryItemsGroupUIComponent,
               InventoryItemsGroupsContainerUIComponent>();
}

} // namespace Orvane::Client::Inventory

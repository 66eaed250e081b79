/*
 * Adds the inventory's slot widgets, its root and its controllers to the module it is given. Add
 * is a template that takes these classes as its arguments, so it is instantiated here, and the
 * full definitions of the classes have to be included above. The code keeps no state of its own;
 * everything goes through the module passed in.
 */
#include "client/inventory/module.h"

#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/hud/unit_ui/unit_status_widgets.h"
#include "client/analytics/analytics_sinks.h"
#include "client/common/common_buttons.h"
#include "client/dialogs/popups.h"
#include "client/inventory/inventory_root.h"
#include "client/inventory/inventory_slot.h"
#include "client/inventory/inventory_slot_groups.h"
#include "client/inventory/inventory_slot_registries.h"
#include "client/inventory/inventory_sounds.h"
#include "client/inventory/unequip_controller.h"
#include "client/inventory/use_item_goods_pack_controller.h"
#include "client/item_widgets/item_preview.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/shop_screens/currency_item_container.h"
#include "configuration/localization/localization_state.h"
#include "model/battle/player_in_game_state.h"
#include "model/goods_packs/client_goods_pack_service_interface.h"
#include "model/items/active_ui_container_state.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/items/item_goods_pack_events.h"
#include "model/locations/runtime_location_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic_effect.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/reward_registries.h"
#include "rules/containers/player_items_interface.h"
#include "rules/inventory/item_comparer.h"
#include "rules/inventory/move_to_container_service.h"
#include "rules/items/armor_registry.h"
#include "rules/items/capacity_registries.h"
#include "state/classes/player_class_state.h"
#include "state/equipment/equipments_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/locations/locations_state.h"
#include "state/player/player_state.h"
#include "ui/buttons/buttons.h"
#include "ui/drag_and_drop/drag_and_drop_state.h"
#include "ui/input/screen_input.h"
#include "ui/progress/cooldown_ui_component.h"
#include "ui/screens/screen_groups.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Inventory {

void RegisterInventoryTypes(Module& module) {
    // One Add call takes several types, so the three calls differ only in what they group: the
    // slots with their containers and groups, then the root, then the controllers.
    module.Add<InventorySlotUIComponent, InventorySlotsContainerUIComponent, InventoryItemsGroupUIComponent,
               InventoryItemsGroupsContainerUIComponent>();
    module.Add<InventoryRootUIComponent>();
    // These three do their work in event handlers, which each class names in its own
    // ORVANE_HANDLERS list, so nothing here calls them. UnequipController also overrides Init, to
    // check the class state that is there before any change is reported.
    module.Add<PlayerInventorySoundController, UnequipController, UseItemGoodsPackController>();
}

} // namespace Orvane::Client::Inventory

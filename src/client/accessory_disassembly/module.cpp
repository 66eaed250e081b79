/*
 * Registers the screen's UI components with a module. The screen header forward-declares many of
 * the types its components hold, and the includes here supply definitions for them.
 */
#include "client/accessory_disassembly/module.h"

#include "battle/render/units/config/visual_registries.h"
#include "client/accessory_disassembly/accessory_disassembly_screen.h"
#include "client/accessory_disassembly/client_accessory_disassemble_service.h"
#include "client/common/common_buttons.h"
#include "client/common/currency_buttons.h"
#include "client/item_widgets/item_preview.h"
#include "client/shop_screens/currency_item_container.h"
#include "configuration/localization/localization_provider.h"
#include "model/crafting/free_craft_state.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/containers/player_items_interface.h"
#include "rules/inventory/item_comparer.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::AccessoryDisassembly {

// One Add call covers the root, the details pane, the slot and the two list containers. A new
// component class of this screen has to join this list to be registered with the others. The
// argument order follows the header, from the slot up to the root.
void RegisterAccessoryDisassemblyTypes(Module& module) {
    module.Add<AccessoryDisassembleSlotUIComponent, AccessoryDisassembleDetailsUIComponent,
               AccessoryTypedRankSortedSectionContainerUIComponent, AccessoryTypedDisassembleGroupsContainerUIComponent,
               AccessoryDisassembleRootUIComponent>();
}

} // namespace Orvane::Client::AccessoryDisassembly

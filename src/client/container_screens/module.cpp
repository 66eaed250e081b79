/*
 * Registers the two concrete container screens, the one for boxes and the one for fallen units,
 * with the module passed in. The screens' own header only declares many of the classes that their
 * fields refer to, so the long list of includes here supplies the definitions of those registries,
 * states and widgets. An include that seems unrelated to the single call below may therefore still
 * be needed by a field of a screen.
 */
#include "client/container_screens/module.h"

#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/units/config/visual_registries.h"
#include "battle/render/vfx/config/loot_vfx_registries.h"
#include "client/common/common_buttons.h"
#include "client/container_screens/location_container_root.h"
#include "client/item_widgets/item_preview_registries.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_provider.h"
#include "core/time/time_provider_interface.h"
#include "model/items/active_ui_container_state.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/items/inventory_selection_state.h"
#include "model/locations/location_state_provider.h"
#include "model/locations/runtime_location_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/text.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/container_slots_config_registry.h"
#include "rules/client_core/looting_behavior_registry.h"
#include "rules/containers/player_items_interface.h"
#include "rules/containers/store_container_update_context.h"
#include "rules/inventory/item_comparer.h"
#include "rules/inventory/move_to_container_service.h"
#include "rules/items/armor_registry.h"
#include "rules/items/capacity_registries.h"
#include "rules/locations/location_registry.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/locations/locations_state.h"
#include "state/player/player_location_state.h"
#include "ui/drag_and_drop/drag_and_drop_cell.h"
#include "ui/drag_and_drop/drag_and_drop_state.h"
#include "ui/input/screen_input.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ContainerScreens {

void RegisterContainerScreenTypes(Module& module) {
    // Their common base stays out of the list because it leaves ScreenType, IsRootActive and
    // GetLabelAndTier pure virtual and so cannot be instantiated.
    module.Add<BoxContainerRootUIComponent, UnitContainerRootUIComponent>();
}

} // namespace Orvane::Client::ContainerScreens

/*
 * Registers the item leveling types with a module in one function: the controllers, the parts of
 * the upgrade screen and the two notification windows. The calls are grouped by the header that
 * declares the types, and Add takes one type or several at once. Nothing is created or connected
 * here; the function only names types.
 */
#include "client/item_leveling/module.h"

#include "battle/render/units/config/visual_registries.h"
#include "client/common/currency_buttons.h"
#include "client/common/tabs.h"
#include "client/item_leveling/client_item_level_upgrade_service.h"
#include "client/item_leveling/item_change_registries.h"
#include "client/item_leveling/item_level_upgrade_analytics.h"
#include "client/item_leveling/item_level_upgrade_controller.h"
#include "client/item_leveling/item_level_upgrade_screen.h"
#include "client/item_leveling/level_parameter_rows.h"
#include "client/item_leveling/level_upgrade_details.h"
#include "client/item_leveling/level_upgrade_popups.h"
#include "client/item_leveling/level_upgrade_result.h"
#include "client/item_leveling/typed_item_pickers.h"
#include "client/item_widgets/item_preview.h"
#include "client/shop_screens/currency_item_container.h"
#include "client/tooltips/item_detailed_info.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_provider.h"
#include "core/store/store.h"
#include "model/crafting/free_craft_state.h"
#include "model/item_upgrades/item_level_notification_states.h"
#include "model/item_upgrades/item_level_upgrade_state.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/screens/notification_state.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/npc_registries.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/config/item_donation_registries.h"
#include "rules/exchange/config/npc_shop_registries.h"
#include "rules/inventory/item_comparer.h"
#include "rules/items/item_leveling_registry.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/player/player_state.h"
#include "ui/images/content_image.h"
#include "ui/progress/progress_ui_component.h"
#include "ui/progress/slider_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ItemLeveling {

// A new component of this area has to be named here as well, since the list is written out by
// hand. The headers for popups and results only forward-declare some field types, such as
// ItemPreviewUIComponent, so the includes above bring in the headers of those types beside the
// calls to Add.
void RegisterItemLevelingTypes(Module& module) {
    module.Add<ItemLevelUpgradeController>();
    module.Add<ItemLevelUpgradeAnalyticsController>();
    module.Add<ItemTypedFuseSourceElementUIComponent, ItemTypedFuseRankGroupsContainerUIComponent,
               ItemTypedFuseTierGroupsContainerUIComponent>();
    // The slot is listed along with the component that holds two of them.
    module.Add<ItemLevelUpgradeResultSlotUIComponent, ItemLevelUpgradeResultUIComponent>();
    module.Add<ItemLevelUpgradeParameterElementUIComponent, ItemLevelUpgradeParameterElementsContainerUIComponent>();
    module.Add<ItemLevelUpgradeIgniteSlotUIComponent, ItemLevelUpgradeIgniteSlotsContainerUIComponent,
               ItemLevelUpgradeProgressUIComponent, ItemLevelUpgradeItemParametersDetailsUIComponent,
               ItemLevelUpgradePreviewUIComponent, ItemLevelUpgradeDetailsUIComponent>();
    // The upgrade screen's root stands together with the window that selects an amount for it,
    // although they come from different headers.
    module.Add<ItemLevelUpgradeRootUIComponent, ItemTypedLevelUpgradeSelectionNotificationRootUIComponent>();
    // The result window with the parts it reaches through its handles: the root holds the details
    // and the animator, and the animator holds the counter texts.
    module.Add<NumberCounterTextUIComponent, ItemLevelTextAnimator, ItemLevelUpgradeNotificationDetailsUIComponent,
               ItemLevelUpgradeNotificationRootUIComponent>();
}

} // namespace Orvane::Client::ItemLeveling

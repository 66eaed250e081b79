/*
 * Hands the tier upgrade's types to a Module in three calls: the analytics controller, the
 * upgrade's root with its preview, and the notification's root with its details. The types travel
 * as template arguments and no instance is passed, so the function needs nothing but the module.
 * It keeps no state of its own, and as the module comes in by reference, the additions land in the
 * caller's object.
 */
#include "client/item_tier_upgrade/module.h"

#include "battle/render/units/config/visual_registries.h"
#include "client/common/tabs.h"
#include "client/crafting/recipe_requirement_items.h"
#include "client/item_leveling/item_change_registries.h"
#include "client/item_leveling/level_parameter_rows.h"
#include "client/item_leveling/level_upgrade_result.h"
#include "client/item_leveling/typed_item_pickers.h"
#include "client/item_tier_upgrade/client_item_tier_upgrade_service.h"
#include "client/item_tier_upgrade/item_tier_upgrade_analytics.h"
#include "client/item_tier_upgrade/item_tier_upgrade_popup.h"
#include "client/item_tier_upgrade/item_tier_upgrade_preview.h"
#include "client/item_tier_upgrade/item_tier_upgrade_screen.h"
#include "client/item_widgets/item_preview.h"
#include "client/npc_shops/price_button.h"
#include "client/shop_screens/currency_item_container.h"
#include "client/tooltips/item_detailed_info.h"
#include "configuration/localization/localization_provider.h"
#include "model/crafting/free_craft_state.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/clip_player.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/text.h"
#include "rules/client_core/npc_registries.h"
#include "rules/containers/player_items_interface.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diaries_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ItemTierUpgrade {

void RegisterItemTierUpgradeTypes(Module& module) {
    module.Add<ItemTierUpgradeAnalyticsController>();
    // A root goes in together with the widget it is paired with. Whatever type is named here has
    // to be declared by one of the includes above, since a template argument must be a known type.
    module.Add<ItemTierUpgradeRootUIComponent, ItemTierUpgradePreviewUIComponent>();
    module.Add<ItemTierUpgradeNotificationRootUIComponent, ItemTierUpgradeNotificationDetailsUIComponent>();
}

} // namespace Orvane::Client::ItemTierUpgrade

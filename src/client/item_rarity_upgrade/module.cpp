/*
 * Adds the analytics controller and UI components of the rarity upgrade to a module. One function
 * does it in four calls, grouped by the part of the feature they serve: analytics, the upgrade
 * screen, the choice of a modifier and the result notification. The includes also cover types that
 * the components' own headers merely forward-declare, such as `UI::IScreenInput` in
 * modifier_choice_slots.h.
 */
#include "client/item_rarity_upgrade/module.h"

#include "battle/render/presentation/presentation_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/common/fraction_reputation.h"
#include "client/common/tabs.h"
#include "client/crafting/recipe_requirement_items.h"
#include "client/item_leveling/level_upgrade_popups.h"
#include "client/item_leveling/level_upgrade_result.h"
#include "client/item_leveling/typed_item_pickers.h"
#include "client/item_rarity_upgrade/change_modifier_popup.h"
#include "client/item_rarity_upgrade/client_item_rarity_upgrade_service.h"
#include "client/item_rarity_upgrade/item_rarity_upgrade_analytics.h"
#include "client/item_rarity_upgrade/item_rarity_upgrade_popup.h"
#include "client/item_rarity_upgrade/item_rarity_upgrade_preview.h"
#include "client/item_rarity_upgrade/item_rarity_upgrade_screen.h"
#include "client/item_rarity_upgrade/modifier_choice_slots.h"
#include "client/item_widgets/item_preview.h"
#include "client/items/item_modifier_texts.h"
#include "client/npc_shops/price_button.h"
#include "client/shop_screens/currency_item_container.h"
#include "configuration/localization/localization_provider.h"
#include "model/crafting/free_craft_state.h"
#include "model/item_upgrades/item_rarity_upgrade_state.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/client_core/npc_registries.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/containers/player_items_interface.h"
#include "rules/diaries/diary_registry.h"
#include "rules/items/item_modifier_service.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diaries_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "ui/images/content_image.h"
#include "ui/input/screen_input.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ItemRarityUpgrade {

// Works on the module passed in and keeps no state of its own. A new component of this feature
// joins the module by being listed in one of these calls.
void RegisterItemRarityUpgradeTypes(Module& module) {
    module.Add<UpgradeRarityAnalyticsController>();
    module.Add<RarityUpgradeRootUIComponent, RarityUpgradePreviewUIComponent>();
    // The slot types are nested: the container creates `ChangeModifierUIComponent` views, and each
    // of those updates a `ModifierValueUIComponent`. Keep the three together, since the container
    // cannot do its work without the other two. The reroll module includes their header too but
    // does not add them, so their registration rests on this call.
    module.Add<ModifierValueUIComponent, ChangeModifierUIComponent, ChangeModifierContainerUIComponent,
               ChangeModifierNotificationRootUIComponent>();
    // These serve the notification about a finished upgrade, separate from the modifier choice
    // above.
    module.Add<ItemRarityUpgradeModifierInfoUIComponent, ItemRarityUpgradeNotificationDetailsUIComponent,
               ItemRarityUpgradeNotificationRootUIComponent>();
}

} // namespace Orvane::Client::ItemRarityUpgrade

/*
 * Adds the analytics controller and UI components of the modifier reroll to a module. The three
 * calls follow the parts of the feature: analytics, the reroll screen and the notification with
 * the result.
 */
#include "client/item_reroll/module.h"

#include "battle/render/presentation/presentation_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/common/currency_buttons.h"
#include "client/common/tabs.h"
#include "client/crafting/recipe_requirement_items.h"
#include "client/item_leveling/level_upgrade_result.h"
#include "client/item_leveling/typed_item_pickers.h"
#include "client/item_rarity_upgrade/item_rarity_upgrade_popup.h"
#include "client/item_rarity_upgrade/modifier_choice_slots.h"
#include "client/item_reroll/client_reroll_modifier_service.h"
#include "client/item_reroll/reroll_modifier_result.h"
#include "client/item_reroll/reroll_modifier_screen.h"
#include "client/item_widgets/item_preview.h"
#include "client/items/item_modifier_texts.h"
#include "client/shop_screens/currency_item_container.h"
#include "configuration/localization/localization_provider.h"
#include "model/crafting/free_craft_state.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/client_core/npc_registries.h"
#include "rules/containers/player_items_interface.h"
#include "rules/inventory/item_comparer.h"
#include "rules/items/item_leveling_registry.h"
#include "rules/items/item_modifier_service.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "ui/images/content_image.h"
#include "ui/input/screen_input.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ItemReroll {

// Components shared with the rarity upgrade, such as the modifier slots, are not listed here
// although their header is included; `RegisterItemRarityUpgradeTypes` adds them. A program that
// uses the reroll screens with those slots needs both functions called.
void RegisterItemRerollTypes(Module& module) {
    // The controller has no view. It listens for the completed choice of a modifier and reports
    // the ones that came from a reroll.
    module.Add<RerollModifierAnalyticsController>();
    module.Add<RerollModifierRootUIComponent, RerollModifierDetailsUIComponent>();
    // The pair works together: the root reacts to the notification and its close button, and fills
    // the details component, which draws the item and the chosen modifier.
    module.Add<RerollModifierResultNotificationRootUIComponent, RerollModifierResultNotificationDetailsUIComponent>();
}

} // namespace Orvane::Client::ItemReroll

/*
 * Adds the types of the recipe fuse to the module's registry: its controllers, the parts of the
 * details view, the shop screen and the item selection popup. It runs no fuse logic and creates
 * none of these objects itself.
 */
#include "client/recipe_fuse/module.h"

#include "battle/render/units/config/visual_registries.h"
#include "client/common/common_buttons.h"
#include "client/common/currency_buttons.h"
#include "client/common/tabs.h"
#include "client/crafting/player_craft_lists.h"
#include "client/item_widgets/item_preview.h"
#include "client/notifiers/notifiers.h"
#include "client/recipe_fuse/client_fuse_service.h"
#include "client/recipe_fuse/fuse_controller.h"
#include "client/recipe_fuse/fuse_details.h"
#include "client/recipe_fuse/fuse_screen.h"
#include "client/recipe_fuse/fuse_selection_popup.h"
#include "client/shop_screens/currency_item_container.h"
#include "client/tooltips/item_detailed_info.h"
#include "configuration/localization/localization_provider.h"
#include "model/crafting/free_craft_state.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/preset_slot_visual_registry.h"
#include "rules/client_core/recipe_custom_visual_registry.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/config/recipe_registries.h"
#include "rules/items/armor_registry.h"
#include "rules/items/item_creation_service.h"
#include "rules/quests/tutorial_quest_chain_restrictions.h"
#include "state/diaries/diaries_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/tutorial/tutorial_state.h"
#include "ui/images/rank_preview.h"
#include "ui/input/screen_input.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::RecipeFuse {

// The types are listed by hand, so a component added to one of the headers is not picked up until
// it is named here too.
void RegisterRecipeFuseTypes(Module& module) {
    module.Add<FuseController, FuseAnalyticsController>();
    // Many of the includes above serve these calls: the screen headers merely name the types
    // behind their handles, snapshots and needs, and a template that works with those members may
    // need the full definitions. An include that looks idle may be one of them.
    module.Add<FuseSlotUIComponent, FuseSlotsUIComponent, FuseRecipeUIComponent, FuseDetailsUIComponent>();
    module.Add<NpcFuseTabsContainerUIComponent, FuseRecipesContainerUIComponent, NpcFuseRootUIComponent>();
    // The element and its container are registered along with the root, since each is a component
    // type of its own.
    module.Add<FuseSelectionElementUIComponent, FuseSelectionElementsContainerUIComponent,
               FuseItemSelectionNotificationRootUIComponent>();
}

} // namespace Orvane::Client::RecipeFuse

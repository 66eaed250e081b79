/*
 * Registers the component types of the NPC shops with a module, all in one call to
 * RegisterNpcShopTypes. The types go in by group: small widgets, the exchanger's parts and its two
 * roots, the blacksmith's screen, the repair screen, and last the controllers that draw nothing
 * themselves. Add takes the types as template arguments, so a new component needs both its header
 * included above and its name in one of these lists.
 */
#include "client/npc_shops/module.h"

#include "client/common/fraction_reputation.h"
#include "client/common/tabs.h"
#include "client/crafting/recipe_requirement_items.h"
#include "client/item_widgets/item_preview.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/notifiers/notifiers.h"
#include "client/npc_shops/blacksmith_root.h"
#include "client/npc_shops/exchanger_root.h"
#include "client/npc_shops/exchanger_widgets.h"
#include "client/npc_shops/npc_shop_controllers.h"
#include "client/npc_shops/npc_shop_services.h"
#include "client/npc_shops/price_button.h"
#include "client/npc_shops/repair_energy_bar.h"
#include "client/npc_shops/repair_screen.h"
#include "client/shop_screens/currency_item_container.h"
#include "configuration/localization/localization_provider.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "platform/base/types/registry.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/quests/tutorial_quest_chain_restrictions.h"
#include "ui/images/content_image.h"
#include "ui/progress/progress_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::NpcShops {

void RegisterNpcShopTypes(Module& module) {
    module.Add<NpcRepairEnergyBarUIComponent, PriceButton, NpcShopPreviewUIComponent>();
    // Parts of the exchanger screens; the two root components that stand for whole screens follow
    // in their own call.
    module.Add<NpcExchangerTabsContainerUIComponent, NpcExchangerTabContentContainerUIComponent,
               NpcExchangerTierGroupUIComponent, NpcExchangerTierGroupItemUIComponent,
               NpcExchangerExchangeInfoUIComponent, NpcExchangerExchangeInfoSourceSlotUIComponent,
               NpcExchangerCountSelectorUIComponent, NpcExchangerNotificationUIComponent>();
    module.Add<NpcTrophyExchangerRootUIComponent, NpcResourceExchangerRootUIComponent>();
    module
        .Add<BlacksmithTabItemUIComponent, BlacksmithTabContentContainerUIComponent, BlacksmithRecipeDetailsUIComponent,
             ItemPreviewWithLabel, BlacksmithExchangeItemInfoUIComponent, BlacksmithRootUIComponent>();
    // The repair screen from the inside out: a cell, the grid of cells, the grid with its tabs,
    // the button, the preview, and the root that feeds them all.
    module.Add<BrokenItemPreviewUIComponent, BrokenItemsContainerUIComponent, NpcRepairItemsUIComponent,
               RepairButtonUIComponent, NpcRepairPreviewUIComponent, NpcRepairRootUIComponent>();
    // These answer events and state changes; the one that touches the scene only switches objects
    // on and off.
    module
        .Add<NpcRepairEnergyController, NpcShopVisualController, NpcShopAnalyticsController, NPCShopSoundController>();
}

} // namespace Orvane::Client::NpcShops

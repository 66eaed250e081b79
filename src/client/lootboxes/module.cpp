/*
 * Registers the component and controller types of the lootbox feature with the module in a single
 * call.
 */
#include "client/lootboxes/module.h"

#include "client/lootboxes/lootbox_hud.h"
#include "client/lootboxes/lootbox_info_tooltip.h"
#include "client/lootboxes/lootbox_preview.h"
#include "client/lootboxes/lootbox_result.h"
#include "client/lootboxes/lootbox_screen.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Lootboxes {

void RegisterLootBoxTypes(Module& module) {
    // The types are template arguments, so the includes above have to follow this list: a new type
    // needs its header here as well as its name. A lootbox type left out is not registered by this
    // function.
    module.Add<LootBoxVFXUIComponent, LootBoxItemPreviewUIComponent, LootBoxItemPreviewContainerUIComponent,
               LootboxCategoryUIComponent, LootboxPreviewUIComponent, LootBoxInfoTooltipCategoryUIComponent,
               LootBoxInfoTooltipCategoryContainerUIComponent, LootBoxInfoTooltipNotificationUIComponent,
               LootBoxTabUIComponent, LootBoxTabsContainerUIComponent, LootBoxRootUIComponent,
               LootBoxHudButtonRootUIComponent, LootBoxNotifiersController, LootBoxAnalyticsController,
               LootBoxResultBigItemUIComponent, LootBoxResultItemUIComponent, LootBoxResultItemsContainerUIComponent,
               LootBoxResultNotificationRootUIComponent>();
}

} // namespace Orvane::Client::Lootboxes

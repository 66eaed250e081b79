#include "client/item_widgets/module.h"

#include "client/item_widgets/battle_item_widgets.h"
#include "client/item_widgets/durability_bar.h"
#include "client/item_widgets/item_category.h"
#include "client/item_widgets/item_preview.h"
#include "client/item_widgets/item_preview_with_info.h"
#include "client/item_widgets/quick_slots.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::ItemWidgets {

void RegisterItemWidgetTypes(Module& module) {
    module.Add<ItemPreviewUIComponent, ItemPreviewBackgroundUIComponent, ItemPreviewCountUIComponent,
               ItemPreviewDurabilityUIComponent, ItemPreviewElementalBackgroundUIComponent, ItemPreviewLevelUIComponent,
               ItemPreviewLockUIComponent, ItemPreviewRankUIComponent, ItemPreviewRarityBackgroundUIComponent,
               ItemPreviewStatUIComponent, ItemPreviewTierUIComponent, ItemPreviewTypeUIComponent,
               ItemStatsContainerUIComponent, ItemStatUIComponent>();
    module.Add<ItemCategoryUIComponent>();
    module.Add<ItemPreviewWithInfoUIComponent, ItemPreviewWithInfoContainerUIComponent,
               ItemSlotPreviewContainerUIComponent>();
    module.Add<QuickSlotUIComponent, QuickSlotContainerUIComponent>();
    module.Add<ActiveWeaponUIComponent, InteractionUIComponent, ActivePocketSlotUIComponent>();
    module.Add<AnimatedDurabilityBarUIComponent>();
}

} // namespace Orvane::Client::ItemWidgets

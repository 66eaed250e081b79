/*
 * Registers the ten UI components of the goods packs with a module in a single call: the previews,
 * the pack elements and their container, and the three parts of the group tooltip.
 */
#include "client/goods_packs/module.h"

#include "client/goods_packs/element_previews.h"
#include "client/goods_packs/goods_pack_element.h"
#include "client/goods_packs/goods_pack_group_tooltip.h"
#include "client/goods_packs/location_preview_icon.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::GoodsPacks {

// A new component of this folder needs its type in this list and its header included above.
void RegisterGoodsPackTypes(Module& module) {
    module.Add<LocationPreviewIconUIComponent, LocationPreviewUIComponent, GlobalMapTierPreviewUIComponent,
               ClassSmallPreviewUIComponent, DiaryOpenedPreviewUIComponent, GoodsPackElementUIComponent,
               GoodsPacksContainerUIComponent, GoodsPackGroupInfoElementUIComponent,
               GoodsPackGroupInfoElementsContainerUIComponent, GoodsPackGroupInfoTooltipNotificationRootUIComponent>();
}

} // namespace Orvane::Client::GoodsPacks

/*
 * Tells the module which component types offer cards are built from, and the dependency tree which
 * shared objects those cards rely on. Widget types go to the Module in RegisterShopOfferTypes,
 * while InstallShopOffers puts the pool's activator and the card context into the tree. The
 * closing macro ties the description of ShopOfferCardContext to this source file. The context's
 * header names its registries and services without defining them, and the long include list here
 * brings in their definitions.
 */
#include "client/shop_offers/module.h"

#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/common/common_buttons.h"
#include "client/goods_packs/goods_pack_context.h"
#include "client/goods_packs/goods_pack_element.h"
#include "client/item_widgets/item_preview_with_info.h"
#include "client/shop_offers/offer_card.h"
#include "client/shop_offers/offer_card_context.h"
#include "client/shop_offers/offer_details_class.h"
#include "client/shop_offers/offer_details_contents.h"
#include "client/shop_offers/offer_details_looks.h"
#include "client/shop_offers/offer_details_nested.h"
#include "client/shop_offers/offer_details_price.h"
#include "client/shop_offers/offer_details_progress.h"
#include "client/shop_offers/offers_container.h"
#include "client/shop_offers/shop_offers_pool.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/dependency_tree.h"
#include "core/time/time_provider_interface.h"
#include "model/ads/ads_provider_interface.h"
#include "model/shop/available_offers_interface.h"
#include "model/shop/shop_schedule_interface.h"
#include "platform/base/types/registry.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/text.h"
#include "rules/availability/availability_registries.h"
#include "rules/class_rank/class_rank_experience_service.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/goods_packs/config/goods_pack_registries.h"
#include "rules/goods_packs/goods_pack_provider.h"
#include "rules/ranks/rank_visual_registry.h"
#include "rules/shop/config/ads_registries.h"
#include "rules/shop/config/catalogue_registries.h"
#include "rules/shop/config/loot_box_registries.h"
#include "rules/shop/config/offer_registries.h"
#include "ui/images/content_image.h"
#include "ui/images/portraits.h"
#include "ui/text/timer_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ShopOffers {

void RegisterShopOfferTypes(Module& module) {
    // The context is the one type that appears in both functions: it is added to the module here
    // and registered in the tree below.
    module.Add<ShopOfferCardContext, ShopOfferUIComponent, ShopOffersContainerUIComponent>();
    module.Add<ShopOfferDetailsSaleUIComponent, ShopOfferDetailsBuyButtonUIComponent,
               ShopOfferDetailsAdsButtonUIComponent, ShopOfferDetailsCloseButtonUIComponent,
               ShopOfferDetailsOpenButtonUIComponent>();
    // These widgets work from the context and the card's position alone and read none of the
    // player's snapshots.
    module.Add<ShopOfferDetailsBorderCustomColorUIComponent, ShopOfferDetailsHeaderCustomColorUIComponent,
               ShopOfferDetailsGradientUIComponent, ShopOfferDetailsIconUIComponent, ShopOfferDetailsHeaderUIComponent,
               ShopOfferDetailsDescriptionUIComponent, ShopOfferDetailsMarketingLabelUIComponent,
               ShopOfferDetailsLabelUIComponent, ShopOfferDetailsHotSaleIndicatorUIComponent,
               ShopOfferDetailsDisableOnPositionUIComponent>();
    // ShopOfferDetailsGoodPacksUIComponent and ShopOfferDetailsGoodsPackUIComponent are two
    // separate types with nearly the same name, so neither entry is a duplicate of the other.
    module.Add<ShopOfferDetailsTimerUIComponent, ShopOfferDetailsLimitUIComponent, ShopOfferDetailsLimitSoldUIComponent,
               ShopOfferDetailsClassExperiencePremiumTimerUIComponent, ShopOfferDetailsNewClassUIComponent,
               ShopOfferDetailsPortraitUIComponent, ShopOfferDetailsClassRankChangeUIComponent,
               ShopOfferDetailsGoodPacksUIComponent, ShopOfferDetailsGoodsPackUIComponent,
               ShopOfferDetailsLootboxItemsUIComponent>();
}

void InstallShopOffers(DependencyTree& tree) {
    // The tree is given the pool's activator, not ShopOffersPool itself, although the context
    // registered next holds a Need for the pool.
    tree.Register<ShopOffersPoolActivator>();
    tree.Register<ShopOfferCardContext>();
}

} // namespace Orvane::Client::ShopOffers

// Stands at global scope with the full name, like its partner ORVANE_DESCRIBED_ONCE in the
// context's header. Keep it to this one source file.
ORVANE_DESCRIBE_HERE(Orvane::Client::ShopOffers::ShopOfferCardContext)

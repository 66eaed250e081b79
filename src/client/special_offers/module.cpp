/*
 * Adds the special offers' controllers and screen components to the module. Add takes the types as
 * template arguments, so the headers that define them are included here, and a caller needs only
 * the declaration in module.h.
 */
#include "client/special_offers/module.h"

#include "client/match_flow/location_exit_service.h"
#include "client/shop_offers/offer_card_context.h"
#include "client/shop_screens/currency_item_container.h"
#include "client/special_offers/activation_preview.h"
#include "client/special_offers/special_offer_notifiers.h"
#include "client/special_offers/special_offers_screens.h"
#include "client/special_offers/trigger_controllers.h"
#include "configuration/localization/localization_provider.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "rules/availability/availability_service.h"
#include "services/shop/shop_purchase_service_interface.h"
#include "ui/progress/indicators.h"
#include "ui/text/timer_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Shop {

void RegisterSpecialOfferTypes(Module& module) {
    module.Add<ShopSpecialOfferRespawnOnHomeLocationTriggerController>();
    module.Add<ShopSpecialOfferActivationLimitResetController>();
    // The preview controller and the notifiers both answer ShopSpecialOfferActivated, and neither
    // calls the other: one opens a window, the other adds dots.
    module.Add<ShopSpecialOfferGlobalMapEnterTriggerController, ShopSpecialOfferLocationEnterTriggerController,
               ShopSpecialOfferLocationExitTriggerController, ShopSpecialOfferActivationPreviewController,
               SpecialOfferNotifiersController>();
    // The button and the window are joined only by the active notification, which the first sets
    // and the second opens on.
    module.Add<ShopSpecialOfferHudButtonRootUIComponent, ShopSpecialOffersPreviewRootUIComponent>();
}

} // namespace Orvane::Client::Shop

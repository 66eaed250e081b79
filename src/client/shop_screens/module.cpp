/*
 * Registers the component and controller types of the shop screens with the module it is given.
 * The types are passed as template arguments, so the headers that define them are included here,
 * although no object is made in this code.
 */
#include "client/shop_screens/module.h"

#include "client/shop_offers/offer_card_context.h"
#include "client/shop_offers/offers_container.h"
#include "client/shop_screens/currency_item_container.h"
#include "client/shop_screens/currency_purchase_popup.h"
#include "client/shop_screens/offer_popup.h"
#include "client/shop_screens/shop_button.h"
#include "client/shop_screens/shop_root.h"
#include "client/shop_screens/shop_schedule_notification.h"
#include "client/shop_screens/shop_scroll.h"
#include "client/shop_screens/shop_sections.h"
#include "client/shop_screens/shop_tabs.h"
#include "model/class_level/class_stat_events.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "platform/canvas/layout_element.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/scroll_view.h"
#include "platform/canvas/text.h"
#include "rules/availability/availability_service.h"
#include "services/shop/shop_purchase_service_interface.h"
#include "state/diaries/diary_events.h"
#include "ui/images/content_image.h"
#include "ui/tabs/tabs.h"
#include "ui/text/timer_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ShopScreens {

void RegisterShopScreenTypes(Module& module) {
    // The currency bar comes first: both the shop screen and the offer popup fill a
    // CurrencyItemContainerUIComponent.
    module.Add<CurrencyItemUIComponent, CurrencyItemContainerUIComponent, RequiredItemContainerUIComponent,
               ShopButtonUIComponent, ShopScheduledOffersNotificationRootUIComponent, ShopScheduleShowController>();
    // The shop screen with the parts that its root updates: tabs, sections and scroll.
    module.Add<ShopRootUIComponent, ShopSoundController, ShopTabUIComponent, ShopTabsContainerUIComponent,
               ShopSectionUIComponent, ShopSectionsContainerUIComponent, ShopScrollUIComponent>();
    // The windows that read the notification state to learn whether they are open.
    module.Add<ShopOfferNotificationRootUIComponent, ShopPurchaseCurrencyNotificationRootUIComponent,
               ShopPurchaseFailedNotificationRootUIComponent>();
}

} // namespace Orvane::Client::ShopScreens

#include "client/shop_screens/module.h"

#include "client/shop_screens/currency_item_container.h"
#include "client/shop_screens/shop_button.h"
#include "client/shop_screens/shop_schedule_notification.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::ShopScreens {

void RegisterShopScreenTypes(Module& module) {
    module.Add<CurrencyItemUIComponent, CurrencyItemContainerUIComponent, ShopButtonUIComponent,
               ShopScheduledOffersNotificationRootUIComponent, ShopScheduleShowController>();
}

} // namespace Orvane::Client::ShopScreens

#include "client/shop_screens/module.h"

#include "client/shop_screens/currency_item_container.h"
#include "client/shop_screens/shop_button.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::ShopScreens {

void RegisterShopScreenTypes(Module& module) {
    module.Add<CurrencyItemUIComponent, CurrencyItemContainerUIComponent, ShopButtonUIComponent>();
}

} // namespace Orvane::Client::ShopScreens

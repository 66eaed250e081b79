/*
 * Adds the shop's analytics controller to the module that the caller passes in.
 */
#include "client/shop_purchase/module.h"

#include "client/match_flow/game_in_group_analytics_provider.h"
#include "client/shop_purchase/shop_analytics.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client {

void RegisterShopPurchaseTypes(Module& module) {
    module.Add<ShopAnalyticsController>();
}

} // namespace Orvane::Client

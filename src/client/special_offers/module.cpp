#include "client/special_offers/module.h"

#include "client/special_offers/trigger_controllers.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Shop {

void RegisterSpecialOfferTypes(Module& module) {
    module.Add<ShopSpecialOfferRespawnOnHomeLocationTriggerController>();
    module.Add<ShopSpecialOfferActivationLimitResetController>();
}

} // namespace Orvane::Client::Shop

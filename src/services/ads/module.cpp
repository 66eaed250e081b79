/*
 * Registers ShopAdsPackageActivator, the one type added here, with the given module.
 */
#include "services/ads/module.h"

#include "platform/base/types/registry.h"
#include "services/ads/ads_activators.h"

namespace Orvane::Services {

void RegisterAdsServiceTypes(Module& module) {
    module.Add<ShopAdsPackageActivator>();
}

} // namespace Orvane::Services

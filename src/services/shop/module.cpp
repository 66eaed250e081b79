/*
 * Adds the shop package activator to the module that the caller hands in.
 */
#include "services/shop/module.h"

#include "platform/base/types/registry.h"
#include "services/shop/shop_activators.h"

namespace Orvane::Services {

void RegisterShopServiceTypes(Module& module) {
    module.Add<ShopPackageActivator>();
}

} // namespace Orvane::Services

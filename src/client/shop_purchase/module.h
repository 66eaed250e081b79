/*
 * Declares the function that adds the shop purchase types.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client {

void RegisterShopPurchaseTypes(Module& module);

} // namespace Orvane::Client

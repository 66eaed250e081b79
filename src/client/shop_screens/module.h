/*
 * Declares the function that registers the shop screens' types.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::ShopScreens {

void RegisterShopScreenTypes(Module& module);

} // namespace Orvane::Client::ShopScreens

/*
 * Declares the one function through which a module takes in the shop.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Services {

void RegisterShopServiceTypes(Module& module);

} // namespace Orvane::Services

/*
 * Declares the registration function for the shop states and their events.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::State {

void RegisterShopStateTypes(Module& module);

} // namespace Orvane::State

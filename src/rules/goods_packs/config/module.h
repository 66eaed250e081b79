/*
 * Declares the registration call for the configuration registries.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Rules {

void RegisterGoodsPackConfigTypes(Module& module);

} // namespace Orvane::Rules

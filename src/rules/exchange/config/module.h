/*
 * Declares the call that registers the exchange configuration with a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Rules {

void RegisterExchangeConfigTypes(Module& module);

} // namespace Orvane::Rules

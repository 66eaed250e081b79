/*
 * Declares the function that registers this screen's component types.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::AccessoryDisassembly {

void RegisterAccessoryDisassemblyTypes(Module& module);

} // namespace Orvane::Client::AccessoryDisassembly

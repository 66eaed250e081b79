/*
 * Lets callers register the global map state types without the registry header.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::State {

void RegisterGlobalMapStateTypes(Module& module);

} // namespace Orvane::State

/*
 * Declares the entry point that registers the global map's types.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::GlobalMap {

void RegisterGlobalMapTypes(Module& module);

} // namespace Orvane::Client::GlobalMap

/*
 * Declares the function that adds the node rank types to a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::GlobalMap {

void RegisterGlobalMapRankTypes(Module& module);

} // namespace Orvane::Client::GlobalMap

/*
 * Declares the function that adds the season types to a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::GlobalMap {

void RegisterGlobalMapAstralTideTypes(Module& module);

} // namespace Orvane::Client::GlobalMap

/*
 * Declares the entry point that registers the location panel's types.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::GlobalMap {

void RegisterLocationPanelTypes(Module& module);

} // namespace Orvane::Client::GlobalMap

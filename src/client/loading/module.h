/*
 * Declares the one call that registers the loading components.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Loading {

void RegisterLoadingTypes(Module& module);

} // namespace Orvane::Client::Loading

/*
 * Declares the one call that registers the location results types.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::LocationResults {

void RegisterLocationResultsTypes(Module& module);

} // namespace Orvane::Client::LocationResults

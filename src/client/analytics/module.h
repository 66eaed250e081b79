/*
 * Declares the registration entry point against a forward-declared Module, without including its
 * definition.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Analytics {

void RegisterAnalyticsTypes(Module& module);

} // namespace Orvane::Client::Analytics

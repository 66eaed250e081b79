/*
 * Declares the registration of the location entry types; Module is passed by reference, so a
 * forward declaration is enough.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client {

void RegisterLocationEntryTypes(Module& module);

} // namespace Orvane::Client

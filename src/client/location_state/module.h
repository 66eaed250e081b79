/*
 * Declares the registration call; Module is forward declared to keep includes light.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::LocationState {

void RegisterLocationStateTypes(Module& module);

} // namespace Orvane::Client::LocationState

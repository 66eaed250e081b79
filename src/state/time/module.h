/*
 * Declares the registration function for the time state and its events.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::State {

void RegisterTimeStateTypes(Module& module);

} // namespace Orvane::State

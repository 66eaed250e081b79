/*
 * Declares the registration function for the rating prompt's state and events.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::State {

void RegisterRateUsStateTypes(Module& module);

} // namespace Orvane::State

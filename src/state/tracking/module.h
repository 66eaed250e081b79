/*
 * Declares the registration function for the tracking states and their events.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::State {

void RegisterTrackingStateTypes(Module& module);

} // namespace Orvane::State

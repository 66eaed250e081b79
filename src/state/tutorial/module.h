/*
 * Declares the registration function for the tutorial state and its events.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::State {

void RegisterTutorialStateTypes(Module& module);

} // namespace Orvane::State

/*
 * Declares the registration function for the scenario state and its event.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::State {

void RegisterScenarioStateTypes(Module& module);

} // namespace Orvane::State

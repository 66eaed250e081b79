/*
 * Declares the single call that adds the scenario types.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Scenarios {

void RegisterScenarioTypes(Module& module);

} // namespace Orvane::Client::Scenarios

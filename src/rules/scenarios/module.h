/*
 * Declares the call that adds the scenario registries to a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Rules {

void RegisterScenarioRuleTypes(Module& module);

} // namespace Orvane::Rules

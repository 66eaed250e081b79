/*
 * Declares the function that registers the availability conditions with a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Rules {

void RegisterAvailabilityRuleTypes(Module& module);

} // namespace Orvane::Rules

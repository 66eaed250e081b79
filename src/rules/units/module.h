/*
 * Declares the registration of the unit registries; Module needs only a forward declaration.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Rules {

void RegisterUnitRuleTypes(Module& module);

} // namespace Orvane::Rules

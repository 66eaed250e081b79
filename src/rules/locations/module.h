/*
 * Declares the function that adds the location registries to a module.
 */
#pragma once

namespace Orvane {
// A forward declaration is enough for a reference parameter.
class Module;
}

namespace Orvane::Rules {

void RegisterLocationRuleTypes(Module& module);

} // namespace Orvane::Rules

/*
 * Declares the entry point that registers the global map's rule types.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Rules {

void RegisterGlobalMapRuleTypes(Module& module);

} // namespace Orvane::Rules

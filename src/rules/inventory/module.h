/*
 * Declares the function that registers the inventory rules' configuration with a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Rules {

void RegisterInventoryRuleTypes(Module& module);

} // namespace Orvane::Rules

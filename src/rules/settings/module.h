/*
 * Declares the registration of the settings registries, with Module only forward-declared.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Rules {

void RegisterSettingsRuleTypes(Module& module);

} // namespace Orvane::Rules

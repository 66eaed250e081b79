/*
 * Declares the call that adds the core configuration tables to a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Configuration {

void RegisterCoreConfigurationTypes(Module& module);

} // namespace Orvane::Configuration

/*
 * Declares the function that adds the localization types to a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Configuration {

void RegisterLocalizationTypes(Module& module);

} // namespace Orvane::Configuration

/*
 * Declares the registration of the settings components for the module's setup.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Settings {

void RegisterSettingsTypes(Module& module);

} // namespace Orvane::Client::Settings

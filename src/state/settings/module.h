/*
 * Declares the registration function for the settings state.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::State {

void RegisterSettingsStateTypes(Module& module);

} // namespace Orvane::State

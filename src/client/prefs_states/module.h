/*
 * Declares the call that adds the preference state handler to a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::PrefsStates {

void RegisterPrefsStateTypes(Module& module);

} // namespace Orvane::Client::PrefsStates

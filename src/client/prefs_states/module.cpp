/*
 * Registers the localization load handler, whose default state takes its locale from the device's
 * language.
 */
#include "client/prefs_states/module.h"

#include "client/prefs_states/prefs_state_load_handler.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::PrefsStates {

void RegisterPrefsStateTypes(Module& module) {
    module.Add<LocalizationPrefsStateLoadHandler>();
}

} // namespace Orvane::Client::PrefsStates

/*
 * Registers the settings state alone and without an id; its events, which are not stored ones, are
 * not added.
 */
#include "state/settings/module.h"

#include "platform/base/types/registry.h"
#include "state/settings/settings_state.h"

namespace Orvane::State {

void RegisterSettingsStateTypes(Module& module) {
    module.Add<SettingsState>();
}

} // namespace Orvane::State

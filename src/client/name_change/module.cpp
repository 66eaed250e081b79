/*
 * Adds the name change controllers and the window to the Module passed in, so a new type of this
 * feature is added here.
 */
#include "client/name_change/module.h"

#include "client/name_change/name_change_window.h"
#include "client/name_change/player_name_controller.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::NameChange {

void RegisterNameChangeTypes(Module& module) {
    module.Add<PlayerNameController>();
    module.Add<PlayerNameAnalyticsController>();
    module.Add<NameChangeNotificationRootUIComponent>();
}

} // namespace Orvane::Client::NameChange

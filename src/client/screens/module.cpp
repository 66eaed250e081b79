/*
 * Adds this folder's component types to the module in one call; a new component here must join the
 * list.
 */
#include "client/screens/module.h"

#include "client/screens/back_navigation.h"
#include "client/screens/ui_state_queue_controller.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Screens {

void RegisterScreenTypes(Module& module) {
    module.Add<BackButtonRootUIComponent, BackActionHandler, BackActionAvailableController, BackControl,
               UIStateQueueController>();
}

} // namespace Orvane::Client::Screens

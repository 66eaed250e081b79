/*
 * Adds the types of the season's preview and announcement to the given module: the preview block
 * with its marks, the start window, and the controller that queues it.
 */
#include "client/global_map/astral_tide/module.h"

#include "client/global_map/astral_tide/astral_tide_preview.h"
#include "client/global_map/astral_tide/astral_tide_start_notification.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::GlobalMap {

void RegisterGlobalMapAstralTideTypes(Module& module) {
    module.Add<AstralTidePreviewUIComponent, AstralTidePreviewElementUIComponent,
               AstralTideStartNotificationRootUIComponent, AstralTideStartedNotificationController>();
}

} // namespace Orvane::Client::GlobalMap

/*
 * Adds the download controller, the download button and the download tooltip to a module in a
 * single call.
 */
#include "client/content_delivery/module.h"

#include "client/content_delivery/download_button.h"
#include "client/content_delivery/download_controller.h"
#include "client/content_delivery/download_tooltip.h"
#include "platform/animation/animator.h"
#include "platform/base/types/registry.h"
#include "rules/client_core/downloadable_content_registry.h"
#include "rules/locations/location_registry.h"
#include "rules/reputation/reputation_restriction_service.h"
#include "state/diaries/diary_events.h"

namespace Orvane::Client::ContentDelivery {

void RegisterContentDeliveryTypes(Module& module) {
    // The asset-pack provider and transformer are not in this list; they receive their loader
    // factory, bundle list and shared states through constructors.
    module.Add<DownloadController, DownloadButtonUIComponent, DownloadInfoTooltipNotificationRootUIComponent>();
}

} // namespace Orvane::Client::ContentDelivery

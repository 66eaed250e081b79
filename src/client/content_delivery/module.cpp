#include "client/content_delivery/module.h"

#include "client/content_delivery/download_button.h"
#include "client/content_delivery/download_tooltip.h"
#include "platform/animation/animator.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::ContentDelivery {

void RegisterContentDeliveryTypes(Module& module) {
    module.Add<DownloadButtonUIComponent, DownloadInfoTooltipNotificationRootUIComponent>();
}

} // namespace Orvane::Client::ContentDelivery

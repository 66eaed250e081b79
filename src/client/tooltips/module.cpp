#include "client/tooltips/module.h"

#include "client/tooltips/general_info_tooltip.h"
#include "client/tooltips/info_tooltip_frame.h"
#include "client/tooltips/information.h"
#include "client/tooltips/item_analytics.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Tooltips {

void RegisterTooltipTypes(Module& module) {
    module.Add<InfoTooltipNotificationRootUIComponent, GeneralInfoTooltipNotificationRootUIComponent,
               GeneralInfoTooltipTargetUIComponent, InformationNotificationRootUIComponent, InformationLinesUIComponent,
               InformationLineUIComponent, ItemsAnalyticsController>();
}

} // namespace Orvane::Client::Tooltips

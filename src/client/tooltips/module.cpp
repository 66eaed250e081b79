#include "client/tooltips/module.h"

#include "client/tooltips/information.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Tooltips {

void RegisterTooltipTypes(Module& module) {
    module.Add<InformationNotificationRootUIComponent, InformationLinesUIComponent, InformationLineUIComponent>();
}

} // namespace Orvane::Client::Tooltips

#include "client/moderation/module.h"

#include "client/moderation/moderation_panel.h"
#include "client/moderation/report_user_panel.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Moderation {

void RegisterModerationClientTypes(Module& module) {
    module.Add<ModerationNotificationRootUIComponent, ReportUserNotificationRootUIComponent>();
}

} // namespace Orvane::Client::Moderation

ORVANE_DESCRIBE_HERE(Orvane::Client::Moderation::ModerationNotificationRootUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Moderation::ReportUserNotificationRootUIComponent)

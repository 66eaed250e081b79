/*
 * Adds the moderator's panel and the report panel to a Module, and describes both classes at the
 * end.
 */
#include "client/moderation/module.h"

#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "battle/render/hud/unit_ui/unit_status_widgets.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/moderation/moderation_panel.h"
#include "client/moderation/report_user_panel.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "rules/ranks/rank_visual_registry.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Moderation {

void RegisterModerationClientTypes(Module& module) {
    module.Add<ModerationNotificationRootUIComponent, ReportUserNotificationRootUIComponent>();
}

} // namespace Orvane::Client::Moderation

// Answers the ORVANE_DESCRIBED_ONCE mark in moderation_panel.h; a panel that carries such a mark
// needs its line here as well as its place in module.Add.
ORVANE_DESCRIBE_HERE(Orvane::Client::Moderation::ModerationNotificationRootUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Moderation::ReportUserNotificationRootUIComponent)

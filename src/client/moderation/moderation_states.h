#pragma once

#include "client/tooltips/player_tooltip_data.h"
#include "core/ids/user_id.h"
#include "core/store/event_source.h"

namespace Orvane::Client::Moderation {

// The player on whom the moderator acts; the last one stays after the panel closes.
struct ModerationNotificationState final : IMutableState {
    Ref<Tooltips::PlayerTooltipData> PlayerTooltipData;
};

struct ModerationNotificationTargetChangedEvent : EventSource<ModerationNotificationState> {
    Ref<Tooltips::PlayerTooltipData> PlayerTooltipData;

    void ApplyTo(ModerationNotificationState& state) const { state.PlayerTooltipData = PlayerTooltipData; }
};

// The player to be reported; the last one stays after the panel closes.
struct ReportUserNotificationState final : IMutableState {
    Core::UserId UserId;
};

struct ReportUserNotificationTargetChangedEvent : EventSource<ReportUserNotificationState> {
    Core::UserId UserId;

    void ApplyTo(ReportUserNotificationState& state) const { state.UserId = UserId; }
};

} // namespace Orvane::Client::Moderation

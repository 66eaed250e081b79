#pragma once

#include "core/store/event_source.h"
#include "rules/screens/notification_type.h"

namespace Orvane::Model {

// The one window that is open over the screen.
struct NotificationState final : IMutableState {
    Rules::NotificationType ActiveNotification = Rules::NotificationType::None;
};

struct ActiveNotificationChangedEvent : EventSource<NotificationState> {
    Rules::NotificationType ActiveNotification = Rules::NotificationType::None;

    void ApplyTo(NotificationState& state) const { state.ActiveNotification = ActiveNotification; }
};

} // namespace Orvane::Model

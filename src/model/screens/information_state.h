#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "rules/screens/notification_type.h"

namespace Orvane::Model {

// The information entry that the information window shows, and the window to go back to when it closes.
struct InformationNotificationState final : IMutableState {
    Core::InformationId InformationId;
    Rules::NotificationType ReturnNotification = Rules::NotificationType::None;
};

struct InformationSelectedEvent : EventSource<InformationNotificationState> {
    Core::InformationId InformationId;
    Rules::NotificationType ReturnNotification = Rules::NotificationType::None;

    void ApplyTo(InformationNotificationState& state) const {
        state.InformationId = InformationId;
        state.ReturnNotification = ReturnNotification;
    }
};

} // namespace Orvane::Model

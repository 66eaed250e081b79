#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "rules/screens/notification_type.h"

namespace Orvane::Model {

// The information entry that the information window shows, and the window to go back to when it closes.
struct InformationUIState final : IMutableState {
    Core::InformationId SelectedId;
    Rules::NotificationType PrevNotification = Rules::NotificationType::None;
};

struct SelectedInformationChangedEvent : EventSource<InformationUIState> {
    Core::InformationId Id;
    Rules::NotificationType PrevNotification = Rules::NotificationType::None;

    void ApplyTo(InformationUIState& state) const {
        state.SelectedId = Id;
        state.PrevNotification = PrevNotification;
    }
};

} // namespace Orvane::Model

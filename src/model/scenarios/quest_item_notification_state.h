#pragma once

#include <optional>

#include "core/ids/ids.h"
#include "core/store/event_source.h"

namespace Orvane::Model {

// The quest item that the collected-item notification shows; empty while there is none.
struct QuestItemCollectedNotificationState final : IMutableState {
    std::optional<Core::QuestItemId> QuestItemId;
};

struct QuestItemCollectedTargetChangedEvent : EventSource<QuestItemCollectedNotificationState> {
    std::optional<Core::QuestItemId> QuestItemId;

    void ApplyTo(QuestItemCollectedNotificationState& state) const { state.QuestItemId = QuestItemId; }
};

} // namespace Orvane::Model

#pragma once

#include <optional>

#include "core/container/data.h"
#include "rules/screens/notification_type.h"
#include "rules/screens/screen_type.h"

namespace Orvane::Model {

// Asks for the window of a collected quest item to be queued; the quest notification controller of the game group
// answers it.
struct ShowCollectedQuestItemNotification : SingletonEvent<ShowCollectedQuestItemNotification> {
    static ShowCollectedQuestItemNotification WithValues(Rules::NotificationType notification, int priority) {
        ShowCollectedQuestItemNotification event;
        event.Notification = notification;
        event.Priority = priority;
        return event;
    }

    // Not read: the queue is given the notification only.
    std::optional<Rules::ScreenType> Screen;
    std::optional<Rules::NotificationType> Notification;
    int Priority = 0;
};

} // namespace Orvane::Model

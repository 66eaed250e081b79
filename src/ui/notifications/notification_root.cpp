/*
 * Decides whether one window is open from the active notification and its own permission to stay
 * open, and dispatches `None` through Show when that permission is missing.
 */
#include "ui/notifications/notification_root.h"

#include "core/store/store.h"

namespace Orvane::UI::NotificationRoot {

bool Follow(const Handle<Model::IBackTraceTarget>& window, const Snapshot<Model::NotificationState>& notification,
            Rules::NotificationType type, IStore& store, bool mayStayOpen) {
    const bool isActive = notification && notification->ActiveNotification == type;
    const bool isOpen = isActive && mayStayOpen;
    Model::BackTraceTargetExtension::TrySetBackTraceTargetActive(window, isOpen, store);
    // Needs `isActive`: without it, a window that is not shown would close the notification of
    // another.
    if (isActive && !isOpen) {
        Show(store, Rules::NotificationType::None);
    }
    return isOpen;
}

void Show(IStore& store, Rules::NotificationType type) {
    store.Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = type});
}

} // namespace Orvane::UI::NotificationRoot

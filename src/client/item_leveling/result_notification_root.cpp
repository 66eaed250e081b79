/*
 * Holds the steps of a result window that need no state type: reading the clock, checking the
 * least time, replaying the timeline, and showing or closing the window.
 */
#include "client/item_leveling/result_notification_root.h"

#include "platform/animation/timeline_player.h"
#include "platform/base/clock.h"
#include "ui/notifications/notification_root.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ItemLeveling {

float ResultNotificationRootUIComponentBase::Now() {
    return Clock::Time();
}

bool ResultNotificationRootUIComponentBase::IsWithinLeastTime(float startTime) const {
    // The comparison is strict: with a minimum of 1.5, a window shown at 10.0 still counts at 11.4
    // but no longer at 11.5.
    return Clock::Time() < startTime + minDuration;
}

void ResultNotificationRootUIComponentBase::PlayTimeline() const {
    if (finalLevelTimeline) {
        finalLevelTimeline->Stop();
        finalLevelTimeline->Play();
    }
}

void ResultNotificationRootUIComponentBase::ShowWindow(bool isActive) const {
    viewToggler->SetVisible(isActive);
}

// Hides nothing itself: the window goes once the cleared notification comes back through
// OnStateChanges and OnRender.
void ResultNotificationRootUIComponentBase::Close() const {
    UI::NotificationRoot::Show(*store, Rules::NotificationType::None);
}

} // namespace Orvane::Client::ItemLeveling

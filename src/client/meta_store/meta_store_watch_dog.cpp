/*
 * Probes the event middleware once per period and turns the queue length, together with whether
 * anything was sent since the last probe, into a pressure. From the pressure and two timestamps it
 * derives a debounced notification. The store hears of either value only when it changes.
 */
#include "client/meta_store/meta_store_watch_dog.h"

#include "platform/base/clock.h"
#include "services/meta_store/event_queue.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::MetaStore {
namespace {

// The index of the fourth threshold; a shorter list cannot reach this level.
constexpr int HighestLevel = 3;

// The last threshold that the length reaches; a queue shorter than the first counts as level 0.
int LevelOf(const std::vector<std::int16_t>& thresholds, std::int64_t length) {
    int level = 0;
    for (int index = 0; index < static_cast<int>(thresholds.size()); ++index) {
        if (thresholds[static_cast<std::size_t>(index)] <= length) {
            // The last match wins, so the thresholds are expected in ascending order: with 0, 10,
            // 50 and 100, a length of 60 gives level 2.
            level = index;
        }
    }
    return level;
}

} // namespace

void MetaStoreWatchDog::OnFrame() {
    const float now = Clock::Time();
    if (now < nextProbeTime) {
        return;
    }
    const Rules::MetaStoreEntry& entry = registry->GetSingleton();
    // Counted from the current time, so a long frame is followed by one probe and not by several
    // to catch up.
    nextProbeTime = now + entry.ProbePeriod;
    const Pressure pressure = ProbePressure(entry);
    UpdateNotification(entry, pressure, now);
    if (pressure != pressureState) {
        pressureState = pressure;
        store->Dispatch(Model::EventQueueState::PressureChangedEvent{.Value = pressure});
    }
}

MetaStoreWatchDog::Pressure MetaStoreWatchDog::ProbePressure(const Rules::MetaStoreEntry& entry) {
    const std::int64_t sent = middleware->EventsSent();
    const bool hasSent = sent - previousEventsSent > 0;
    previousEventsSent = sent;
    // The length is what was queued less what was sent: 130 and 120 leave 10.
    const int level = LevelOf(entry.QueueLengthThresholds, middleware->EventsQueued() - sent);
    if (hasSent) {
        // As long as something got through since the last probe, the middle levels count as Ok and
        // only the highest one is reported.
        return level == HighestLevel ? Pressure::HighPressure : Pressure::Ok;
    }
    // The level is cast straight to the enum, so the numbering of Pressure has to follow the
    // levels.
    return level == HighestLevel ? Pressure::NoConnection : static_cast<Pressure>(level);
}

void MetaStoreWatchDog::UpdateNotification(const Rules::MetaStoreEntry& entry, Pressure pressure, float now) {
    // Below its limit a timestamp moves along with each probe; from the limit on it stands still,
    // so the distance to now tells how long the pressure has lasted.
    if (pressure < entry.ShowWarningAt) {
        noWarningLastStateTime = now;
    }
    if (pressure < entry.BlockInputAt) {
        noBlockLastTime = now;
    }
    Notification notification = Notification::None;
    if (pressure < entry.ShowWarningAt) {
        notification = Notification::None;
    } else if (pressure < entry.BlockInputAt) {
        // With a debounce of 5 seconds and the last calm probe at 100, the warning appears at the
        // first probe from 105 on.
        notification = now >= noWarningLastStateTime + entry.ShowWarningDebounceSeconds ? Notification::Warning
                                                                                        : Notification::None;
    } else {
        // Pressure at the block limit gives a warning at once, without waiting for the warning
        // debounce, and turns into a block after its own.
        notification =
            now >= noBlockLastTime + entry.BlockDebounceSeconds ? Notification::Block : Notification::Warning;
    }
    if (notification == notificationState) {
        return;
    }
    // The old value counts as well, since leaving Block has to switch the loading notification
    // off. A change between None and Warning does not concern it.
    const bool touchesBlock = notification == Notification::Block || notificationState == Notification::Block;
    notificationState = notification;
    store->Dispatch(Model::EventQueueState::NotificationChangedEvent{.Value = notification});
    if (touchesBlock) {
        store->Dispatch(UI::LoadingNotificationActiveStateChangedEvent{.Value = notification == Notification::Block});
    }
}

} // namespace Orvane::Client::MetaStore

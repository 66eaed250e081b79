/*
 * Opens and closes the window that tells the location's task, and counts its showings by match
 * type. OnStateChanges looks first for a place already cleared, then for a reached limit, and only
 * then opens or closes the window. Close itself only dispatches that no notification is active; in
 * the ordinary case the window goes down at the state change that follows, where OnShowCompleted
 * counts it.
 */
#include "client/location_results/location_task_notification.h"

namespace Orvane::Client::LocationResults {

namespace LocationTaskNotificationRegistryExtension {

// The limit is the number of showings allowed: with a maximum of 3, counts 0 to 2 pass and 3 is
// over. A maximum of 0 allows none.
bool IsOverLimit(const Rules::LocationTaskNotificationEntry& entry, const Model::BattleTicket& ticket,
                 const State::LocationTaskNotificationState& state) {
    if (ticket.MatchType == Rules::MatchType::Raid) {
        return state.KeyTaskNotificationShow >= entry.MaxKeyNotifications;
    }
    return state.ChestTaskNotificationShow >= entry.MaxChestNotifications;
}

} // namespace LocationTaskNotificationRegistryExtension

void LocationTaskNotificationRootUIComponent::Close() {
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::None});
}

void LocationTaskNotificationRootUIComponent::OnStateChanges() {
    const bool active = currentState.Notification->ActiveNotification == Rules::NotificationType::LocationTask;
    const auto& progress = currentState.LocationProgress;
    if (active && progress && (progress->LocationCompleted || progress->CanTakeRewards)) {
        // Cleared already: closed before it showed, it was not told and is not counted; closed while it shows, it
        // counts as any window that was put away.
        Close();
        if (internalState.IsActive) {
            // Lowered here so that a later state change with no active notification returns at the
            // comparison below and does not count this showing again.
            UpdateInternalState()->IsActive = false;
            OnShowCompleted();
        } else {
            store->Dispatch(Model::LocationProgressTaskPreviewCompletedChangedEvent{.IsCompleted = true});
        }
        return;
    }
    // The null test must come first, as IsOverLimit takes the entry by reference.
    if (active && (!locationTaskNotificationEntry ||
                   LocationTaskNotificationRegistryExtension::IsOverLimit(*locationTaskNotificationEntry, *battleTicket,
                                                                          *currentState.TaskNotification))) {
        Close();
        OnShowCompleted();
        return;
    }
    if (internalState.IsActive == active) {
        return;
    }
    UpdateInternalState()->IsActive = active;
    if (active) {
        descriptionText->SetText(localizationProvider->GetLocalizedString(chestLocalization));
        closing = CloseLater();
    } else {
        OnShowCompleted();
    }
}

Routine LocationTaskNotificationRootUIComponent::CloseLater() {
    co_await Delay(autoDisableDelay);
    Close();
}

void LocationTaskNotificationRootUIComponent::OnShowCompleted() {
    // Stops a pending CloseLater. A window closed after 2 of its 5 seconds would otherwise leave a
    // timer that closes whichever notification is active when it ends.
    StopAllRoutines();
    if (battleTicket->MatchType == Rules::MatchType::Raid) {
        store->Dispatch(State::KeyTaskNotificationShowCountChangedEvent{.Delta = 1});
    } else {
        store->Dispatch(State::ChestTaskNotificationShowCountChangedEvent{.Delta = 1});
    }
    store->Dispatch(Model::LocationProgressTaskPreviewCompletedChangedEvent{.IsCompleted = true});
}

} // namespace Orvane::Client::LocationResults

/*
 * Clears the activity points when a visit ends, and queues the location task notification when the
 * current location calls for it. ShowNotifications runs at Init and again on progress and unit
 * changes, so its checks must hold off repeats.
 */
#include "client/location_results/activity_points_controllers.h"

#include <limits>

namespace Orvane::Client::LocationResults {

void ActivityPointsClearController::OnLocationChanged(const State::PlayerCurrentLocationChangedEvent& changed) {
    if (changed.LocationId != playerLocationState->CurrentLocationId) {
        ClearPoints();
    }
}

void ActivityPointsClearController::ClearPoints() {
    // Without points there is nothing to clear, and no event is sent.
    if (!activityPoints->UnitToPoints.empty()) {
        store->Dispatch(Battle::ActivityPointsClearedEvent{});
    }
}

void LocationProgressRewardsController::ShowNotifications() {
    if (leaving) {
        return;
    }
    const Rules::LocationEntry* location = locationRegistry->TryGet(playerLocationState->CurrentLocationId);
    if (!location) {
        return;
    }
    const Rules::LocationKindEntry* kind = locationKindRegistry->TryGet(location->LocationKind);
    // A default quest id means that this kind of location has no quest.
    if (!kind || kind->LocationQuestId == Core::LocationQuestId()) {
        return;
    }
    if (locationProgress->TaskPreviewCompleted) {
        return;
    }
    // Keeps a later state change from queuing a second copy while the first still waits. Without a
    // queue state this check is passed over.
    if (queueState && Model::UIStateQueueUtils::IsInQueue(*queueState, Rules::NotificationType::LocationTask)) {
        return;
    }
    store->Dispatch(Model::UIStateAddedToQueueEvent{.Notification = Rules::NotificationType::LocationTask,
                                                    .Priority = std::numeric_limits<int>::max() - 1});
}

} // namespace Orvane::Client::LocationResults

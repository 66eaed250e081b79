#include "client/location_results/activity_points_controllers.h"

#include <limits>

#include "platform/scene/scene_object.h"

namespace Orvane::Client::LocationResults {

void ActivityPointsClearController::OnLocationChanged(const State::PlayerCurrentLocationChangedEvent& changed) {
    if (changed.LocationId != playerLocationState->CurrentLocationId) {
        ClearPoints();
    }
}

void ActivityPointsClearController::ClearPoints() {
    if (!activityPoints->UnitToPoints.empty()) {
        store->Dispatch(Battle::ActivityPointsClearedEvent{});
    }
}

void LocationProgressRewardsController::ShowNotifications() {
    const Rules::LocationEntry* location = locationRegistry->TryGet(playerLocationState->CurrentLocationId);
    if (!location) {
        return;
    }
    const Rules::LocationKindEntry* kind = locationKindRegistry->TryGet(location->LocationKind);
    if (!kind || kind->LocationQuestId == Core::LocationQuestId()) {
        return;
    }
    if (locationProgress->TaskPreviewCompleted) {
        return;
    }
    if (queueState && Model::UIStateQueueUtils::IsInQueue(*queueState, Rules::NotificationType::LocationTask)) {
        return;
    }
    store->Dispatch(Model::UIStateAddedToQueueEvent{.Notification = Rules::NotificationType::LocationTask,
                                                    .Priority = std::numeric_limits<int>::max() - 1});
}

void LocationChestIndicatorUIComponent::OnCreate() {
    ShowElements(currentState.IsActive);
}

void LocationChestIndicatorUIComponent::OnRender() {
    if (currentState.IsActive == internalState.IsActive) {
        return;
    }
    internalState.IsActive = currentState.IsActive;
    ShowElements(internalState.IsActive);
    if (internalState.IsActive && revealTimeline) {
        revealTimeline->Restart();
    }
}

void LocationChestIndicatorUIComponent::ShowElements(bool visible) {
    for (const Handle<SceneObject>& element : activeElements) {
        if (element) {
            element->SetActive(visible);
        }
    }
}

} // namespace Orvane::Client::LocationResults

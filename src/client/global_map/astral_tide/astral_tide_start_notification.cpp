/*
 * Announces a season in two halves that meet in the store. The controller queues the notification
 * when the running season has a target, is not the one stored as viewed and is not queued yet; it
 * stores the season's index once that notification becomes active. The window plays its animation
 * from the start and gathers the season's places. When the animation stops, it selects them one by
 * one and then sets the notification to None.
 */
#include "client/global_map/astral_tide/astral_tide_start_notification.h"

#include "model/global_map/selection_state.h"
#include "ui/notifications/notification_root.h"

namespace Orvane::Client::GlobalMap {

using Rules::NotificationType;

void AstralTideStartNotificationRootUIComponent::OnCreate() {
    closeButton->OnClick.Subscribe(this, &AstralTideStartNotificationRootUIComponent::Back);
    // The end of the animation starts the walk over the places. Stopped also arrives from the Stop
    // call in OnStateChanges, and isRestarting filters that one out.
    timeline->Stopped.Subscribe(this, [this] {
        if (internalState.IsActive && !isRestarting) {
            ShowLocations();
        }
    });
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void AstralTideStartNotificationRootUIComponent::OnStateChanges() {
    UpdateInternalState()->IsActive =
        UI::NotificationRoot::Follow(this, currentState.Notification, NotificationType::AstralTideStarted, *store);
    if (!internalState.IsActive) {
        // Ends a walk still under way; otherwise it would go on selecting nodes and at its end set
        // the notification to None, closing whatever window is active by then.
        showNodes.Stop();
        return;
    }
    // An animation that is still playing is stopped without starting the places of the list it is about to replace.
    showNodes.Stop();
    // The flag covers the Stop call alone. Left set, it would also swallow the animation's natural
    // end, and the window would neither show its places nor close.
    isRestarting = true;
    timeline->Stop();
    isRestarting = false;
    timeline->SetTime(0);
    timeline->Play();
    const Rules::AstralTideParameters* season = astralTideProvider->TryGetAstralTideParameters(timeProvider->Current());
    // A season that has ended by now shows its animation and no place.
    globalMapNodeIds.clear();
    if (!season) {
        return;
    }
    UpdateNodes(*season);
    UpdateComponent(timerUIComponent, {.IsActive = true,
                                       .TimeProvider = Handle<Core::ITimeProvider>(timeProvider),
                                       .EndTime = season->End,
                                       .LocalizationProvider = localizationProvider});
}

// Only the places whose opened tier and rank the season names exactly; a location on no place is left out.
void AstralTideStartNotificationRootUIComponent::UpdateNodes(const Rules::AstralTideParameters& season) {
    // Places are appended in the order of the season's locations, so the caller has to clear the
    // list first.
    for (const Rules::AstralTideLocationParameters& location : season.LocationsParameters) {
        const std::optional<Core::GlobalMapNodeId> node =
            globalMapProvider->TryGetGlobalMapNodeByLocationId(location.LocationId);
        if (!node) {
            continue;
        }
        const auto [tier, rank] = globalMapNodeDataProvider->GetOpenedLocationTierAndRank(*node);
        if (location.Includes(tier, rank)) {
            globalMapNodeIds.push_back(*node);
        }
    }
}

void AstralTideStartNotificationRootUIComponent::ShowLocations() {
    // The routine is kept in the member so that a later state change can stop it.
    showNodes = ShowNodes();
}

// Selects a place, waits, and goes on to the next. With three places and the default 1.5 seconds,
// the selections come at 0, 1.5 and 3 seconds and the window closes at 4.5. An empty list closes
// it at once.
Routine AstralTideStartNotificationRootUIComponent::ShowNodes() {
    // A copy, because OnStateChanges clears and refills the member, which must not disturb a loop
    // suspended between two places.
    const std::vector<Core::GlobalMapNodeId> nodes = globalMapNodeIds;
    for (const Core::GlobalMapNodeId node : nodes) {
        store->Dispatch(Model::GlobalMapSelectionNodeChangedEvent{.SelectedNodeId = node});
        co_await Delay(locationPreviewDuration);
    }
    UI::NotificationRoot::Show(*store, NotificationType::None);
}

void AstralTideStartNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

void AstralTideStartedNotificationController::Init() {
    isInitialized = true;
    seasonsChanged =
        astralTideProvider->OnSeasonsChange.Subscribe(this, &AstralTideStartedNotificationController::OnSeasonsChange);
    // Covers a season that is already running, without waiting for a change of seasons or ranks.
    TryShowStartNotification();
}

void AstralTideStartedNotificationController::OnEnabled() {
    // Before Init the subscription is left to Init; afterwards this restores the one that
    // OnDisabled dropped. The IsActive test avoids subscribing twice.
    if (isInitialized && !seasonsChanged.IsActive()) {
        seasonsChanged = astralTideProvider->OnSeasonsChange.Subscribe(
            this, &AstralTideStartedNotificationController::OnSeasonsChange);
    }
}

void AstralTideStartedNotificationController::OnDisabled() {
    seasonsChanged.Unsubscribe();
}

void AstralTideStartedNotificationController::OnRankChange(const Model::GlobalMapNodeRankChange&) {
    TryShowStartNotification();
}

void AstralTideStartedNotificationController::OnSeasonsChange(const Rules::AstralTideSeasons&) {
    TryShowStartNotification();
}

// Queued, the window may still go unseen: the way into a location drops what waits in the queue. The season counts
// as announced once its window shows, whether or not the player sees it to its end.
void AstralTideStartedNotificationController::TryShowStartNotification() {
    const Rules::AstralTideParameters* season = astralTideProvider->TryGetAstralTideParameters(timeProvider->Current());
    if (!season) {
        return;
    }
    // Only equality counts: with index 4 stored, season 4 stops here and season 5 goes on.
    if (store->Get<Model::AstralTideStartNotificationState>()->ViewedIndex == season->Index) {
        return;
    }
    if (!globalMapNodeDataProvider->HasAstralTideTarget()) {
        return;
    }
    // The viewed index is stored only once the window is active, so until then this test keeps a
    // further rank change from queuing a second entry.
    if (Model::UIStateQueueUtils::IsInQueue(*store->Get<Model::UIStateQueueState>(),
                                            NotificationType::AstralTideStarted)) {
        return;
    }
    store->Dispatch(
        Model::UIStateAddedToQueueEvent{.Notification = NotificationType::AstralTideStarted, .Priority = 0});
}

void AstralTideStartedNotificationController::OnNotificationChanged(
    const StateChanged<Model::NotificationState>& change) {
    if (change.State->ActiveNotification != NotificationType::AstralTideStarted) {
        return;
    }
    const Rules::AstralTideParameters* season = astralTideProvider->TryGetAstralTideParameters(timeProvider->Current());
    // A season that ended before its window showed stores nothing, and an index already stored is
    // not dispatched again.
    if (!season || store->Get<Model::AstralTideStartNotificationState>()->ViewedIndex == season->Index) {
        return;
    }
    store->Dispatch(Model::AstralTideStartNotificationViewedIndexChangedEvent{.ViewedIndex = season->Index});
}

} // namespace Orvane::Client::GlobalMap

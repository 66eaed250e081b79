/*
 * Turns the transition at a spawn point into a visual, a marker and, when the player uses it, a
 * departure. Initialize finds the transition, keeps its target id and gives both to the view; a
 * target of 0 leads nowhere, so the view shows nothing and interactions are ignored. A use that
 * passes the lock and the single-use flag calls GoToLocation, where the derived classes differ:
 * one changes the player's location in the store and asks for matchmaking, the other requests a
 * stage. Both first wait for timeBeforeTransition.
 */
#include "client/match_flow/location_transitions.h"

#include "battle/locations/setup/location_markers.h"
#include "core/container/static_group.h"
#include "model/flow/load_operations_state.h"
#include "model/match/location_requests.h"
#include "model/match/stage_requests.h"
#include "model/popups/popup_state.h"
#include "platform/base/async/waits.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/scene/component_search.h"
#include "state/player/player_location_state.h"

namespace Orvane::Client::MatchFlow {

void LocationTransitionView::UpdateView(const Rules::LocationTransitionSpawn* transition, Core::LocationId target) {
    if (!transition || target.Value == 0) {
        return;
    }
    LoadVisual(transition->VisualReference);
    UpdateMarkerSize(*transition);
}

Routine LocationTransitionView::LoadVisual(AssetReference reference) {
    if (!reference.IsSet()) {
        co_return;
    }
    const Ref<SceneObject> visual = co_await Content::LoadAsync<SceneObject>(reference);
    // The root is tested after the wait because it may have gone while the asset was loading; a
    // failed load ends here too.
    if (!visual || !root) {
        co_return;
    }
    Instantiate(*visual, root);
    root->SetActive(true);
}

void LocationTransitionView::UpdateMarkerSize(const Rules::LocationTransitionSpawn& transition) {
    if (targetMarkerProvider) {
        targetMarkerProvider->SetMarkerSize(transition.TargetSize);
    }
}

const Rules::LocationTransitionSpawn* LocationTransitionControllerBase::GetCurrentTransition() const {
    const Handle<Battle::LocationTransitionSpawner> spawner =
        Owner().GetComponentInParents<Battle::LocationTransitionSpawner>(true);
    const Rules::LocationEntry* location = locations->TryGet(currentLocationId->Value);
    if (!spawner || !location) {
        return nullptr;
    }
    // The spawn point id ties the scene object to its configuration. If two transitions share an
    // id, the first one is taken.
    for (const Rules::LocationTransitionSpawn& transition : location->Transitions) {
        if (transition.SpawnPointId == spawner->SpawnPointId()) {
            return &transition;
        }
    }
    return nullptr;
}

void LocationTransitionControllerBase::Initialize() {
    const Rules::LocationTransitionSpawn* transition = GetCurrentTransition();
    // Stored once here and used by the later interaction and departure, so they don't search for
    // the transition again.
    targetLocationId = GetTargetLocation();
    if (view) {
        view->UpdateView(transition, targetLocationId);
    }
}

void LocationTransitionControllerBase::OnObjectInteracted(const Battle::ObjectInteracted&) {
    if (targetLocationId.Value == 0) {
        return;
    }
    // Tested before the in-progress flag is set, so a refused use costs nothing and the player can
    // try again once the lock is lifted.
    if (IsTransitionLocked()) {
        store->Dispatch(Model::PopupMessageAddedEvent{
            .Message = {.Position = Model::MessagePopupPosition::Default,
                        .Message = localizationProvider->GetLocalizedString(killEnemiesToGoFurtherId)}});
        return;
    }
    // There is no way back: later uses of the same transition do nothing.
    if (isTransitionInProgress) {
        return;
    }
    // Set before the call because GoToLocation waits before it leaves, and a second interaction in
    // that time would start another departure.
    isTransitionInProgress = true;
    GoToLocation();
}

Core::LocationId LocationTransitionControllerBase::GetNextLocation() const {
    const Rules::LocationTransitionSpawn* transition = GetCurrentTransition();
    // A transition naming a location that the registry doesn't have is treated as naming none,
    // which leaves the target at 0.
    if (!transition || !locations->ContainsKey(transition->NextLocationId)) {
        return {};
    }
    return transition->NextLocationId;
}

Routine LocationDirectTransitionController::GoToLocation() {
    co_await Delay(timeBeforeTransition);
    State::PlayerCurrentLocationChangedEvent changed;
    changed.LocationId = targetLocationId;
    // The new location and both loading flags go out in one dispatch, ahead of the matchmaking
    // request that names the same location.
    store->Dispatch(changed, Model::LoadingOnGlobalMapStateChangedEvent{.IsGlobalMapLoading = false},
                    Model::GameLogicLoadStateChangedEvent{.IsCompleted = false});
    Send<StaticGroup>(Model::LocationMatchMakingRequest{.LocationId = targetLocationId});
}

Routine LocationStageTransitionController::GoToLocation() {
    co_await Delay(timeBeforeTransition);
    // Unlike the direct transition, this one dispatches nothing to the store and just sends the
    // request with the target.
    Send<StaticGroup>(Model::RequestGoToStage::WithValues(targetLocationId));
}

} // namespace Orvane::Client::MatchFlow

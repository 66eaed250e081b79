/*
 * Works out whether the progress part of the stage transition shows, which stage of which map node
 * is being entered, and whose points are listed. All of it happens on a change of state, and the
 * results go on to the two child widgets. The stage is counted from one location to the next, so
 * lastLocation and the node in the internal state carry the history that the current snapshot does
 * not have.
 */
#include "client/loading/stage_transition_progress.h"

#include "client/loading/loading_screen.h"
#include "ui/core/ui_component_core.h"

namespace Orvane::Client::Loading {

void StageTransitionProgressRootUIComponent::OnStateChanges() {
    const auto& loads = currentState.LoadOperations;
    const bool active =
        loads && loads->IsFirstInitializationCompleted && !loads->IsGameLogicLoaded &&
        StageTransitionsUtils::IsStageTransitionActive(currentState.PlayerLocation, globalMapProvider.Get());
    const bool isEnteringAStage = loads && !loads->IsLoadingGlobalMap;
    // Edited only on a difference, so that changes elsewhere in the state leave this part alone.
    if (active != internalState.IsActive || isEnteringAStage != internalState.IsEnteringAStage) {
        const auto edit = UpdateInternalState();
        edit->IsActive = active;
        edit->IsEnteringAStage = isEnteringAStage;
    }
    UpdateStage();
    UpdatePartyMembers();
}

void StageTransitionProgressRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    stageDescription->Owner().SetActive(internalState.IsEnteringAStage);
}

void StageTransitionProgressRootUIComponent::UpdateStage() {
    const Core::LocationId location =
        currentState.PlayerLocation ? currentState.PlayerLocation->CurrentLocationId : Core::LocationId();
    // Every change of state comes through here, not only a change of location. Without this
    // return, each one would raise the index of a stage that is off the map.
    if (location == lastLocation) {
        return;
    }
    lastLocation = location;
    const std::optional<Core::GlobalMapNodeId> node = globalMapProvider->TryGetGlobalMapNodeByLocationId(location);
    // Only the stage changes here: whether the transition shows was settled above, from the same change.
    const auto edit = UpdateInternalState();
    // Say a location on node 7 is entered: node 7, index 0. Two different locations off the map
    // follow: still node 7, index 1, then 2. A location id of 0 clears the node, and after that a
    // location off the map stays without one.
    if (node) {
        edit->NodeId = *node;
        edit->StageIndex = 0;
    } else if (internalState.NodeId.Value != 0 && location.Value != 0) {
        ++edit->StageIndex;
    } else {
        edit->NodeId = {};
        edit->StageIndex = 0;
    }
    UI::UpdateComponent(stageDescription, {.StageIndex = internalState.StageIndex,
                                           .GlobalMapNodeId = internalState.NodeId,
                                           .LocalizationProvider = localizationProvider.Lock()});
}

void StageTransitionProgressRootUIComponent::UpdatePartyMembers() {
    const auto& live = currentState.ActivityPoints;
    // Empty points are passed over, so the copy outlives their clearing. The revision spares a new
    // copy when something else in the state has changed.
    if (live && !live->UnitToPoints.empty() && live.Revision != earnedRevision) {
        earnedRevision = live.Revision;
        // A new object each time, because the widget was handed the earlier one and that must not
        // change under it.
        earned = MakeRef<Battle::ActivityPointsState>();
        earned->UnitToPoints = live->UnitToPoints;
    }
    UI::UpdateComponent(partyMembers, {.PointsState = earned,
                                       .CustomPartyMembersState = currentState.PartyMembers,
                                       .UnitStates = currentState.UnitStates,
                                       .FractionVisualRegistry = fractionVisualRegistry.Lock(),
                                       .ClassRegistry = classRegistry.Lock(),
                                       .ClassVisualRegistry = classVisualRegistry.Lock(),
                                       .RoleVisualRegistry = roleVisualRegistry.Lock(),
                                       .LeaderboardVisualRegistry = leaderboardVisualRegistry.Lock(),
                                       .RankVisualRegistry = rankVisualRegistry.Lock()});
}

} // namespace Orvane::Client::Loading

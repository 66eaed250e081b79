/*
 * Shows the state of a group search and lets the player cancel it. State changes set the active
 * flag, and rendering picks the parts that fit the stage.
 */
#include "client/match_making/group_match_making_notification.h"

#include "core/container/static_group.h"
#include "model/match/location_requests.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::MatchMaking {

using Model::PartyFindStageType;

void GroupMatchMakingNotificationRootUIComponent::OnCreate() {
    cancelButton->OnClick.Subscribe(this, &GroupMatchMakingNotificationRootUIComponent::OnCancelClick);
    // Hides the view at once, before any render.
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void GroupMatchMakingNotificationRootUIComponent::OnStateChanges() {
    const bool isActive = GroupMatchmakingUtils::IsSearchActive(currentState.FindPartyState);
    if (isActive != internalState.IsActive) {
        UpdateInternalState()->IsActive = isActive;
    }
    ScheduleRender();
}

void GroupMatchMakingNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    // Read after the early return, since the active flag is derived from this same state.
    const PartyFindStageType stage = currentState.FindPartyState->Stage;
    searchRoot->SetActive(stage == PartyFindStageType::Searching);
    buttonsRoot->SetActive(stage == PartyFindStageType::Searching);
    startingLocationRoot->SetActive(stage == PartyFindStageType::Complete);
}

void GroupMatchMakingNotificationRootUIComponent::OnCancelClick() {
    // Only asks for the cancellation; the view changes when the search state does.
    Send<StaticGroup>(Model::LocationMatchMakingCancellationRequest());
}

} // namespace Orvane::Client::MatchMaking

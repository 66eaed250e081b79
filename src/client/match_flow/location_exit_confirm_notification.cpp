#include "client/match_flow/location_exit_confirm_notification.h"

namespace Orvane::Client::MatchFlow {

using Rules::NotificationType;

void LocationExitConfirmNotificationRootUIComponent::OnCreate() {
    yesButton->OnClick.Subscribe(this, &LocationExitConfirmNotificationRootUIComponent::OnYesExitLocationClick);
    cancelButton->OnClick.Subscribe(this, &LocationExitConfirmNotificationRootUIComponent::Back);
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void LocationExitConfirmNotificationRootUIComponent::OnStateChanges() {
    const bool isActive = currentState.NotificationState &&
                          currentState.NotificationState->ActiveNotification == NotificationType::LocationExitConfirm;
    UpdateInternalState()->IsActive = isActive;
    Model::BackTraceTargetExtension::TrySetBackTraceTargetActive(this, isActive, *store);
    if (!isActive) {
        return;
    }
    if (currentState.LocationExitBlockState && currentState.LocationExitBlockState->IsBlocked()) {
        UpdateInternalState()->IsActive = false;
        Back();
        return;
    }
    const Core::LocationId current =
        currentState.PlayerLocationState ? currentState.PlayerLocationState->CurrentLocationId : Core::LocationId();
    const Rules::LocationEntry* location = locationRegistry->TryGet(current);
    UpdateInternalState()->IsFarmLocation = location && location->MatchType == Rules::MatchType::Raid;
}

void LocationExitConfirmNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    const Model::LocationProgressState* progress =
        currentState.LocationProgressState ? currentState.LocationProgressState.State.Get() : nullptr;
    if (progress && progress->LocationCompleted) {
        header->SetActive(false);
        descriptionText->SetText(Localized(descriptionLocationCompleteId));
        return;
    }
    header->SetActive(true);
    if (progress && progress->CanTakeRewards) {
        headerText->SetText(Localized(headerOpenChestTextId));
        descriptionText->SetText(Localized(descriptionOpenChestId));
        return;
    }
    // The members are the others; one other still leaves the player alone in the location.
    const std::size_t others = currentState.PartyState ? currentState.PartyState->Members.size() : 0;
    headerText->SetText(Localized(headerTextId));
    descriptionText->SetText(Localized(others >= 2 ? descriptionGroupId : descriptionSoloId));
}

void LocationExitConfirmNotificationRootUIComponent::Back() {
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
}

void LocationExitConfirmNotificationRootUIComponent::OnYesExitLocationClick() {
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::LocationExit});
}

} // namespace Orvane::Client::MatchFlow

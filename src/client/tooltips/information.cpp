/*
 * Opens, fills and closes the information window through state that the store holds.
 * ShowInformation dispatches the chosen entry together with the notification to go back to, then
 * makes Information the active one. The root component notices this in OnStateChanges, passes the
 * selected entry down to the line container, and shows the header in OnRender. Closing dispatches
 * the remembered notification as the active one, so the window hides by the same route that opened
 * it.
 */
#include "client/tooltips/information.h"

namespace Orvane::Client::Tooltips {

using Rules::NotificationType;

void InformationUtils::ShowInformation(IStore& store, Core::InformationId id, NotificationType backtraceType) {
    // The selection goes out before the activation. In the other order the window could become
    // active while the state still held the id and the return target of an earlier call.
    store.Dispatch(Model::SelectedInformationChangedEvent{.Id = id, .PrevNotification = backtraceType});
    store.Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::Information});
}

void InformationLineUIComponent::OnRender() {
    infoImage->Owner().SetActive(currentState.Icon.IsSet());
    infoImage->SetReference(currentState.Icon);
    infoText->SetText(currentState.LocalizationProvider->GetLocalizedString(currentState.TextId));
}

// An id that the registry does not know is a fault of the configuration, and throws.
void InformationLineContainerUIComponent::OnStateChanges() {
    const Rules::InformationEntry& entry = currentState.InformationRegistry->Get(currentState.InformationId);
    GetOrCreateItemViews(static_cast<int>(entry.Lines.size()));
    for (int index = 0; index < views.Count(); ++index) {
        const Rules::InformationLine& line = entry.Lines[static_cast<std::size_t>(index)];
        UpdateComponent(
            views[index],
            {.TextId = line.LineId, .Icon = line.Icon, .LocalizationProvider = currentState.LocalizationProvider});
    }
}

void InformationRootUIComponent::OnCreate() {
    closeButton->OnClick.Subscribe(this, &InformationRootUIComponent::OnClose);
    backgroundCloseButton->OnClick.Subscribe(this, &InformationRootUIComponent::OnClose);
    // IsActive starts as false, so a new window is hidden here without waiting for a render.
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void InformationRootUIComponent::OnStateChanges() {
    const bool isActive = currentState.NotificationState->ActiveNotification == NotificationType::Information;
    // The back trace target is switched only when the activity changes, not on each state change
    // that arrives while the window stays open or closed.
    if (isActive != internalState.IsActive) {
        UpdateInternalState()->IsActive = isActive;
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, isActive, *store);
    }
    // A closed window stops here, so SelectedId is looked up only while the window is active and
    // need not name an entry before that.
    if (!isActive) {
        return;
    }
    UpdateComponent(lineContainer, {.InformationId = currentState.InformationUIState->SelectedId,
                                    .InformationRegistry = informationRegistry.Lock(),
                                    .LocalizationProvider = localizationProvider.Lock()});
}

void InformationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    if (internalState.IsActive) {
        const Rules::InformationEntry& entry = informationRegistry->Get(currentState.InformationUIState->SelectedId);
        headerText->SetText(localizationProvider->GetLocalizedString(entry.HeaderId));
    }
}

void InformationRootUIComponent::OnClose() {
    store->Dispatch(
        Model::ActiveNotificationChangedEvent{.ActiveNotification = currentState.InformationUIState->PrevNotification});
}

void InformationRootUIComponent::Back() {
    OnClose();
}

} // namespace Orvane::Client::Tooltips

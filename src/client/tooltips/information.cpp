#include "client/tooltips/information.h"

namespace Orvane::Client::Tooltips {

using Rules::NotificationType;

void InformationUtils::ShowInformation(IStore& store, Core::InformationId informationId, NotificationType returnTo) {
    store.Dispatch(Model::InformationSelectedEvent{.InformationId = informationId, .ReturnNotification = returnTo});
    store.Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::Information});
}

void InformationLineUIComponent::OnRender() {
    icon->Owner().SetActive(currentState.Icon.IsSet());
    icon->SetReference(currentState.Icon);
    lineText->SetText(currentState.Text);
}

void InformationLinesUIComponent::OnStateChanges() {
    const int count = currentState.Entry ? static_cast<int>(currentState.Entry->Lines.size()) : 0;
    GetOrCreateItemViews(count);
    for (int index = 0; index < views.Count(); ++index) {
        const Rules::InformationLine& line = currentState.Entry->Lines[index];
        UpdateComponent(views[index], {.Icon = line.Icon,
                                       .Text = currentState.LocalizationProvider->GetLocalizedString(line.LineId)});
    }
}

void InformationNotificationRootUIComponent::OnCreate() {
    closeButton->OnClick.Subscribe(this, &InformationNotificationRootUIComponent::Back);
    backgroundCloseButton->OnClick.Subscribe(this, &InformationNotificationRootUIComponent::Back);
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void InformationNotificationRootUIComponent::OnStateChanges() {
    const bool isActive = currentState.Notification->ActiveNotification == NotificationType::Information;
    if (isActive != internalState.IsActive) {
        UpdateInternalState()->IsActive = isActive;
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, isActive, *store);
    }
    if (!isActive) {
        return;
    }
    const Rules::InformationEntry& entry = informationRegistry->Get(currentState.Information->InformationId);
    UpdateInternalState()->HeaderId = entry.HeaderId;
    UpdateComponent(lines, {.Entry = &entry, .LocalizationProvider = localizationProvider});
}

void InformationNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    if (internalState.IsActive) {
        headerText->SetText(localizationProvider->GetLocalizedString(internalState.HeaderId));
    }
}

void InformationNotificationRootUIComponent::Back() {
    store->Dispatch(
        Model::ActiveNotificationChangedEvent{.ActiveNotification = currentState.Information->ReturnNotification});
}

} // namespace Orvane::Client::Tooltips

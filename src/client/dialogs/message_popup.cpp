#include "client/dialogs/message_popup.h"

#include "platform/base/async/waits.h"

namespace Orvane::Client::Dialogs {

using Model::MessagePopupPosition;

void MessagePopupRootUIComponent::OnCreate() {
    waitShow = showDuration + revealDuration + hideDuration;
    viewToggler->ForceSetVisible(false);
}

void MessagePopupRootUIComponent::OnStateChanges() {
    const bool active = !currentState.PopupState->MessagesQueue.empty();
    if (!active && showing.IsRunning()) {
        // The queue was cleared while a message showed: it goes at once, and nothing is left to take off.
        showing.Stop();
        sequence.Stop();
    }
    UpdateInternalState()->IsActive = active;
}

void MessagePopupRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    const Model::PopupMessage& message = currentState.PopupState->MessagesQueue.front();
    rootRect->SetAnchoredPosition(GetTargetPosition(message.Position));
    messageText->SetText(message.Message);
    if (!showing.IsRunning() && IsEnabled()) {
        showing = Show();
    }
}

void MessagePopupRootUIComponent::OnEnabled() {
    if (internalState.IsActive && !showing.IsRunning()) {
        showing = Show();
    }
}

Vector2 MessagePopupRootUIComponent::GetTargetPosition(MessagePopupPosition position) const {
    switch (position) {
    case MessagePopupPosition::Top:
        return topPosition->AnchoredPosition();
    case MessagePopupPosition::Bot:
        return botPosition->AnchoredPosition();
    case MessagePopupPosition::MiddleLow:
        return middleLowPosition->AnchoredPosition();
    default:
        return defaultPosition->AnchoredPosition();
    }
}

Routine MessagePopupRootUIComponent::Show() {
    rootGroup->SetAlpha(0);
    sequence.Stop();
    sequence = Animation::Tween::Alpha(rootGroup, 1, revealDuration, fadeInOutCurve)
                   .Wait(showDuration)
                   .Then(Animation::Tween::Alpha(rootGroup, 0, hideDuration, fadeInOutCurve));
    co_await Delay(waitShow);
    OnShowComplete();
}

void MessagePopupRootUIComponent::OnShowComplete() {
    store->Dispatch(Model::PopupMessageDequeuedEvent{});
    viewToggler->SetVisible(false);
}

} // namespace Orvane::Client::Dialogs

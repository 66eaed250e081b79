#include "client/dialogs/message_popup.h"

#include <algorithm>

#include "platform/base/async/waits.h"

namespace Orvane::Client::Dialogs {

using Model::MessagePopupPosition;

void MessagePopupRootUIComponent::OnCreate() {
    waitShow = showDuration + revealDuration + hideDuration;
    viewToggler->ForceSetVisible(false);
}

void MessagePopupRootUIComponent::OnStateChanges() {
    if (AWindowOpened()) {
        if (const std::size_t said = NotesSaidBefore(); said > 0) {
            store->Dispatch(Model::PopupMessagesTakenOffEvent{.Count = said});
        }
    }
    screenSeen = currentState.ScreenState->ActiveScreen;
    windowSeen = currentState.NotificationState->ActiveNotification;
    const auto& queue = currentState.PopupState->MessagesQueue;
    queueSeen = queue;
    const bool active = !queue.empty();
    if (showing.IsRunning() && (!active || queue.front() != shown)) {
        // The message on screen was cleared or withdrawn: it goes at once, and nothing is left to take off. The next,
        // if any, starts its own showing.
        showing.Stop();
        sequence.Stop();
    }
    UpdateInternalState()->IsActive = active;
}

bool MessagePopupRootUIComponent::AWindowOpened() const {
    const Rules::ScreenType screen = currentState.ScreenState->ActiveScreen;
    const Rules::NotificationType window = currentState.NotificationState->ActiveNotification;
    const bool screenOpened = screenSeen && screen != *screenSeen && screen != Rules::ScreenType::None;
    const bool windowOpened = windowSeen && window != *windowSeen && window != Rules::NotificationType::None;
    return screenOpened || windowOpened;
}

// Notes only join the queue at its end, so those the last update saw still lead it, in their order.
std::size_t MessagePopupRootUIComponent::NotesSaidBefore() const {
    const auto& queue = currentState.PopupState->MessagesQueue;
    std::size_t said = 0;
    auto seen = queueSeen.begin();
    for (const Model::PopupMessage& message : queue) {
        seen = std::find(seen, queueSeen.end(), message);
        if (seen == queueSeen.end()) {
            break;
        }
        ++seen;
        ++said;
    }
    return said;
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
        shown = message;
        showing = Show();
    }
}

void MessagePopupRootUIComponent::OnEnabled() {
    if (internalState.IsActive && !showing.IsRunning()) {
        shown = currentState.PopupState->MessagesQueue.front();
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

#include "client/dialogs/message_popup.h"

#include <algorithm>
#include <utility>

#include "platform/base/async/waits.h"

namespace Orvane::Client::Dialogs {

using Model::MessagePopupPosition;

void MessagePopupRootUIComponent::OnCreate() {
    waitShow = showDuration + revealDuration + hideDuration;
    viewToggler->ForceSetVisible(false);
}

void MessagePopupRootUIComponent::OnStateChanges() {
    const Place place{currentState.ScreenState->ActiveScreen, currentState.NotificationState->ActiveNotification};
    if (AWindowOpened()) {
        HoldNotesSaidBefore();
    } else if (!held.empty() && place == heldUntil) {
        for (Model::PopupMessage& message : std::exchange(held, {})) {
            store->Dispatch(Model::PopupMessageAddedEvent{.Message = std::move(message)});
        }
    }
    seenAt = place;
    const auto& queue = store->Get<Model::PopupState>()->MessagesQueue;
    queueSeen = queue;
    const bool loading = (currentState.LoadOperations && !currentState.LoadOperations->IsGameLogicLoaded) ||
                         (currentState.LoadingScreen && currentState.LoadingScreen->IsShown);
    const bool active = !queue.empty() && !loading;
    if (showing.IsRunning() && (!active || queue.front() != shown)) {
        // The message on screen was cleared, withdrawn or held, or a load has begun: it goes at once, and nothing is
        // left to take off. The next, if any, starts its own showing; after a load, the same one shows again whole.
        showing.Stop();
        sequence.Stop();
    }
    UpdateInternalState()->IsActive = active;
}

// The notes said before the window wait, out of the queue, until the player is back where they were said.
void MessagePopupRootUIComponent::HoldNotesSaidBefore() {
    const std::size_t said = NotesSaidBefore();
    if (said == 0) {
        return;
    }
    const auto& queue = currentState.PopupState->MessagesQueue;
    if (held.empty()) {
        heldUntil = *seenAt;
    }
    held.insert(held.end(), queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(said));
    store->Dispatch(Model::PopupMessagesTakenOffEvent{.Count = said});
}

bool MessagePopupRootUIComponent::AWindowOpened() const {
    const Rules::ScreenType screen = currentState.ScreenState->ActiveScreen;
    const Rules::NotificationType window = currentState.NotificationState->ActiveNotification;
    if (!seenAt) {
        return false;
    }
    const bool screenOpened = screen != seenAt->Screen && screen != Rules::ScreenType::None;
    const bool windowOpened = window != seenAt->Window && window != Rules::NotificationType::None;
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

// What was said in the location spoke of it: none of it comes back over the next one, not even a note that a window
// held and that closing every window on the way out would bring back.
void MessagePopupRootUIComponent::OnExitBattle(const Model::ExitBattle&) {
    held.clear();
    store->Dispatch(Model::PopupMessagesClearedEvent{});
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

#include "client/dialogs/message_popup.h"

#include <algorithm>
#include <array>
#include <utility>

#include "battle/render/hud/unit_ui/unit_widget_spread.h"
#include "platform/base/async/waits.h"
#include "platform/canvas/shown_box.h"
#include "platform/render/screen.h"

namespace Orvane::Client::Dialogs {

using Model::MessagePopupPosition;

void MessagePopupRootUIComponent::OnCreate() {
    waitShow = showDuration + revealDuration + hideDuration;
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
        return;
    }
    // A message that waited when the popup was made began its showing in the first render, before its length was
    // known: it begins again, whole.
    if (showing.IsRunning()) {
        showing.Stop();
        showing = Show();
    }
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

void MessagePopupRootUIComponent::OnLateFrame() {
    if (!internalState.IsActive || currentState.PopupState->MessagesQueue.empty()) {
        return;
    }
    const Vector2 place = KeptOffThePlayer(GetTargetPosition(currentState.PopupState->MessagesQueue.front().Position));
    if (rootRect->AnchoredPosition() != place) {
        rootRect->SetAnchoredPosition(place);
    }
}

Vector2 MessagePopupRootUIComponent::KeptOffThePlayer(const Vector2& place) const {
    const bool worldInView = currentState.ScreenState->ActiveScreen == Rules::ScreenType::None &&
                             currentState.NotificationState->ActiveNotification == Rules::NotificationType::None;
    const Rect figure = Battle::ShownOwnUnitFigureBox();
    const Rect shown = Canvas::ShownBoxOnScreen(std::array{Handle<SceneObject>(&rootRect->Owner())});
    const float height = rootRect->LocalRect().Height;
    if (!worldInView || figure.IsEmpty() || shown.IsEmpty() || height <= 0) {
        return place;
    }
    // A panel of a screen canvas stands in one ratio to the screen's pixels.
    const float pixelsPerUnit = shown.Height / height;
    const Vector2 moved = (place - rootRect->AnchoredPosition()) * pixelsPerUnit;
    const Rect atPlace{shown.X + moved.x, shown.Y + moved.y, shown.Width, shown.Height};
    constexpr float Gap = 12;
    Rect kept = figure;
    if (const Rect bar = Battle::ShownOwnUnitBarBox(); !bar.IsEmpty()) {
        kept = Rect::FromCorners(glm::min(kept.Min(), bar.Min()), glm::max(kept.Max(), bar.Max()));
    }
    kept = Rect::FromCorners(kept.Min() - Vector2(Gap), kept.Max() + Vector2(Gap));
    if (!atPlace.Overlaps(kept)) {
        return place;
    }
    const float down = atPlace.Max().y - kept.Min().y;
    const float up = kept.Max().y - atPlace.Min().y;
    const bool roomBelow = atPlace.Min().y - down >= 0;
    const bool roomAbove = atPlace.Max().y + up <= static_cast<float>(Render::Screen::Size().y);
    if (!roomBelow && !roomAbove) {
        return place;
    }
    return place + Vector2(0, (roomBelow ? -down : up) / pixelsPerUnit);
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

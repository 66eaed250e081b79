/*
 * Works through the queue of screens and windows by marking and later checking. Events only set a
 * dirty flag and wake the turn; the check itself runs when the turn is taken, so several changes
 * before it cost one check. A check takes one step: it opens the front entry, waits, or retires an
 * entry that the player has closed.
 */
#include "client/screens/ui_state_queue_controller.h"

namespace Orvane::Client::Screens {

using Model::UIStateQueueState;

void UIStateQueueController::Init() {
    Listen();
    SetDirty();
}

// The controller is switched off while a scene loads; it goes on with the queue when it is on again.
void UIStateQueueController::OnEnabled() {
    // Before Init has run, joining is left to Init.
    if (Inited()) {
        Listen();
        SetDirty();
    }
}

void UIStateQueueController::OnDisabled() {
    turn.Leave();
}

void UIStateQueueController::Listen() {
    // Both Init and OnEnabled come here, so the guard keeps the controller from joining twice.
    if (!turn.HasJoined()) {
        turn.Join(*updateController);
    }
}

void UIStateQueueController::SetDirty() {
    isDirty = true;
    turn.Wake(updateController.Lock(), {this, &UIStateQueueController::TakeTurn});
}

void UIStateQueueController::TakeTurn() {
    turn.Take(updateController.Lock(), {this, &UIStateQueueController::TakeTurn},
              {this, &UIStateQueueController::UpdateIfDirty}, isDirty);
}

void UIStateQueueController::OnExitBattle(const Model::ExitBattle& /*event*/) {
    store->Dispatch(Model::UIStateQueueClearedEvent{});
}

void UIStateQueueController::UpdateIfDirty() {
    if (!IsAlive() || !isDirty || !IsEnabled() || !store) {
        return;
    }
    // Cleared before the work, because the dispatches below can change the watched states and mark
    // it dirty again; clearing it afterwards would lose that mark.
    isDirty = false;
    RefreshQueuedScreen();
}

void UIStateQueueController::RefreshQueuedScreen() {
    if (!queueState->ActiveScreen) {
        AskShowQueuedScreen();
        return;
    }
    if (IsScreenActive(*queueState->ActiveScreen)) {
        return;
    }
    // The next entry is not opened here: the change of the queue state marks the controller dirty,
    // and a later check opens it.
    store->Dispatch(Model::UIStateActiveRemovedEvent{});
}

void UIStateQueueController::AskShowQueuedScreen() {
    const bool isClear = screenState->ActiveScreen == Rules::ScreenType::None &&
                         notificationState->ActiveNotification == Rules::NotificationType::None;
    if (queueState->SortedScreens.empty() || !isClear) {
        return;
    }
    // A copy, since the dispatches below may change the queue while the entry is still being read.
    const UIStateQueueState::UIScreenState entry = queueState->SortedScreens.front();
    if (entry.Screen) {
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = *entry.Screen});
    }
    if (entry.Notification) {
        store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = *entry.Notification});
    }
    store->Dispatch(Model::UIStateActivatedEvent{});
}

// Only what the entry names is compared. One with both a screen and a window stops being active as
// soon as either differs; one with only a window ignores the screen.
bool UIStateQueueController::IsScreenActive(const UIStateQueueState::UIScreenState& entry) const {
    if (entry.Screen && *entry.Screen != screenState->ActiveScreen) {
        return false;
    }
    return !entry.Notification || *entry.Notification == notificationState->ActiveNotification;
}

} // namespace Orvane::Client::Screens

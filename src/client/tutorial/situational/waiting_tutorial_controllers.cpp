/*
 * Starts tutorials that may have to wait for their moment. The diary ones are marked active when
 * their quest completes, and that stored mark lets Init, a closed screen or the end of another
 * tutorial start them later. The storage one keeps no such mark and weighs its conditions again at
 * each change of storage, screen or notification.
 */
#include "client/tutorial/situational/waiting_tutorial_controllers.h"

#include "core/store/store.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/tutorial/tutorial_utils.h"
#include "rules/client_core/tutorial_step_registry.h"
#include "state/inventory/player_storage_state.h"
#include "state/quests/quests_state.h"
#include "state/tracking/tracking_states.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Client::Tutorial {

void DiaryTutorialController::Init() {
    if (IsActive()) {
        StartDiaryTutorial();
    }
}

void DiaryTutorialController::OnQuestCompleted(const State::QuestCompletedEvent& event) {
    if (event.QuestId != completedQuest || !CanStartTutorial()) {
        return;
    }
    // Marked before the wait, so that if a screen is open in the next frame, OnScreenChanged still
    // finds the tutorial due.
    SetTutorialActive();
    StartNextFrameOnNoScreen();
}

void DiaryTutorialController::OnScreenChanged(const StateChanged<Model::ScreenState>& change) {
    if (change.State->ActiveScreen == Rules::ScreenType::None && IsActive() && CanStartTutorial()) {
        StartNextFrameOnNoScreen();
    }
}

// A tutorial that was shown in the way has ended.
void DiaryTutorialController::OnTutorialViewed(const State::TutorialViewedEvent& event) {
    // Its own event is left out, or the end of this tutorial could start it over.
    if (event.TutorialId != TutorialId() && IsActive()) {
        StartDiaryTutorial();
    }
}

Routine DiaryTutorialController::StartNextFrameOnNoScreen() {
    co_await NextFrame();
    // Asked again after the frame, since a screen may have opened meanwhile.
    if (screenState->ActiveScreen == Rules::ScreenType::None) {
        StartDiaryTutorial();
    }
}

// The default diary is made the tracked one before the steps are added; nothing is dispatched if
// it is tracked already.
void DiarySelectTutorialController::StartDiaryTutorial() {
    if (diariesTrackingState->DiaryId != defaultDiaryId) {
        store->Dispatch(State::DiaryTrackingIdChangedEvent{.DiaryId = defaultDiaryId});
    }
    StartTutorial();
}

void StorageTutorialController::Init() {
    // Looked up before the first StartUnlessBlocked, because IsBlocked reads firstStep. With no
    // steps it stays null.
    if (!steps.empty()) {
        firstStep = stepRegistry->TryGet(steps.front());
    }
    StartUnlessBlocked();
}

// One failed condition is enough to block: the tutorial cannot start, the storage is empty, or the
// first step does not suit the current screen and notification.
bool StorageTutorialController::IsBlocked() const {
    return !(CanStartTutorial() && !playerStorageState->Elements.empty() &&
             Model::TutorialUtils::IsScreenStateSuitable(firstStep, screenState->ActiveScreen,
                                                         notificationState->ActiveNotification));
}

void StorageTutorialController::StartUnlessBlocked() {
    if (!IsBlocked()) {
        StartTutorial();
    }
}

// Handled before the storage window opens, so the states are those it opens over.
void StorageTutorialController::OnNotificationOpening(const Model::ActiveNotificationChangedEvent& event) {
    if (event.ActiveNotification == Rules::NotificationType::PlayerStorage && IsBlocked()) {
        SetTutorialViewed();
    }
}

} // namespace Orvane::Client::Tutorial

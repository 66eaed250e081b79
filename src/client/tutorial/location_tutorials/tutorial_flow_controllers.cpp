#include "client/tutorial/location_tutorials/tutorial_flow_controllers.h"

#include <utility>

#include "core/container/static_group.h"
#include "core/store/store.h"
#include "model/global_map/global_map_markers.h"
#include "model/goods_packs/gift_received.h"
#include "model/npcs/dialogue_service_interface.h"
#include "model/quests/quest_tracking_runtime_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "model/tutorial/tutorial_utils.h"
#include "platform/base/collections/list.h"
#include "state/locations/location_rewards_state.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Client::Tutorial {

void TutorialGiftController::OnRewardCollected(const State::LocationRewardCollectedEvent& event) {
    if (event.LocationId != requiredLocation ||
        Model::QuestTrackingUtils::GetCurrentTrackingQuest(*questTrackingRuntimeState) != requiredQuest) {
        return;
    }
    ++waitingGifts;
    HandOverNextFrame();
}

// The chest's screen opens in the frame of the collection, after it: the test waits for it.
Routine TutorialGiftController::HandOverNextFrame() {
    co_await NextFrame();
    TryHandOver();
}

void TutorialGiftController::TryHandOver() {
    if (waitingGifts == 0 || screenState->ActiveScreen != Rules::ScreenType::None ||
        notificationState->ActiveNotification != Rules::NotificationType::None) {
        return;
    }
    const int gifts = std::exchange(waitingGifts, 0);
    for (int gift = 0; gift < gifts; ++gift) {
        dialogueService->ForceDialogue(Model::DialogueParameters(dialogueId, npcId));
        Send<StaticGroup>(Model::GiftReceived::WithId(rewardId));
    }
}

bool ReturnHomeGlobalMapTutorialController::CanStart() const {
    return !started && tutorialState->IsTutorialStarted && !tutorialState->IsTutorialCompleted &&
           tutorialState->ActiveQuestId == activeQuest && screenState->ActiveScreen == Rules::ScreenType::None;
}

void ReturnHomeGlobalMapTutorialController::TryStart() {
    if (!waiting && CanStart()) {
        waiting = true;
        StartOnceTheArrivalHasOpened();
    }
}

// The map opens its own screen on some arrivals, such as the maze's floors back from one, with what the floor gave:
// the elder waits a frame for it, and then until the player has closed it.
Routine ReturnHomeGlobalMapTutorialController::StartOnceTheArrivalHasOpened() {
    co_await NextFrame();
    waiting = false;
    if (!CanStart()) {
        co_return;
    }
    started = true;
    dialogueService->ForceDialogue(Model::DialogueParameters(dialogueId, npcId));
    Model::TutorialUtils::AddTutorialSteps(*store, *activeTutorialStepsState, steps, Model::TutorialPriority::Default);
}

void CloseScreenTutorialController::OnStepDeactivated(const Model::TutorialStepDeactivatedEvent& event) {
    if (Contains(showAfter, event.StepId)) {
        Model::TutorialUtils::AddTutorialStep(*store, *activeTutorialStepsState, backButtonStep,
                                              Model::TutorialPriority::Default);
    }
}

} // namespace Orvane::Client::Tutorial

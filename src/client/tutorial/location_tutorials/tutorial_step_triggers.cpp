/*
 * Turns what happens in a location into tutorial progress. Loading it, collecting its reward,
 * coming near a point and picking a target each lead to a TutorialStepCompletedEvent in the store.
 * TutorialObjectEnablerController works from the other end and switches scene objects when such an
 * event arrives. The damage handler differs: it deactivates one of the active steps and stores no
 * completed one.
 */
#include "client/tutorial/location_tutorials/tutorial_step_triggers.h"

#include "battle/client/units/damaged_event.h"
#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/presentation/presentation_states.h"
#include "core/store/store.h"
#include "model/locations/current_location_id.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "model/tutorial/tutorial_utils.h"
#include "platform/scene/scene_object.h"
#include "state/locations/location_rewards_state.h"

namespace Orvane::Client::Tutorial {

namespace {

// A step already done is not dispatched again, so callers can run on every load or target change.
void CompleteStep(IStore& store, const State::TutorialState& state, State::TutorialStep step) {
    if (!State::IsStepComplete(state, step)) {
        store.Dispatch(State::TutorialStepCompletedEvent{.Step = step});
    }
}

} // namespace

void TutorialEnterLocationController::Init() {
    CompleteStep(*store, *tutorialState, stepToComplete);
}

void TutorialCompleteLocationController::OnRewardCollected(const State::LocationRewardCollectedEvent& event) {
    if (event.RewardLevel >= neededRewards && event.LocationId == currentLocationId->Value) {
        CompleteStep(*store, *tutorialState, stepToComplete);
    }
}

void TutorialGeneratorZoneTriggerController::Init() {
    // The trigger is armed only between the two steps: the first done, the second not. This is the
    // only place that arms it.
    if (!State::IsStepComplete(*tutorialState, enableTriggerStep) ||
        State::IsStepComplete(*tutorialState, triggeredStep)) {
        if (root) {
            root->SetActive(false);
        }
        return;
    }
    isTriggerEnable = true;
    // Squared once here so that OnFrame needs no square root. A distance of 3 gives 9: an offset
    // of (2, 0, 2) has a squared length of 8 and fires, while exactly 3 away does not.
    distanceSq = distance * distance;
}

void TutorialGeneratorZoneTriggerController::OnFrame() {
    if (!isTriggerEnable || !triggerPoint) {
        return;
    }
    if (LengthSq(cameraTarget->GetTransform().Position() - triggerPoint->Position()) < distanceSq) {
        // Disarmed before the dispatch, so the step is sent once however long the player stays
        // near.
        isTriggerEnable = false;
        store->Dispatch(State::TutorialStepCompletedEvent{.Step = triggeredStep});
    }
}

void TutorialObjectEnablerController::OnStepCompleted(const State::TutorialStepCompletedEvent& event) {
    // The event can only switch to the completed side; the other side is set by Init.
    if (event.Step == completedStep) {
        Apply(true);
    }
}

void TutorialObjectEnablerController::Apply(bool completed) {
    for (const Handle<SceneObject>& object : showIfComplete) {
        if (object) {
            object->SetActive(completed);
        }
    }
    // Runs second, so an object in both lists ends up as this one says: hidden once the step is
    // done.
    for (const Handle<SceneObject>& object : hideIfComplete) {
        if (object) {
            object->SetActive(!completed);
        }
    }
}

void EnemyInTargetTutorialStepCompletionController::OnAttackTargetChanged(
    const StateChanged<Battle::PlayerAttackTargetState>& change) {
    // Clearing the target is a change too, and must not count as picking an enemy.
    if (tutorialState->ActiveQuestId != questId || change.State->AttackTargetId == Relay::NetworkObjectId::Empty) {
        return;
    }
    CompleteStep(*store, *tutorialState, State::TutorialStep::EnemyInSecondRoomInTarget);
}

void EnemyDamagedTutorialController::OnDamaged(const Battle::DamagedEvent&) {
    const Core::TutorialStepId shown = Model::TutorialUtils::GetSuitableStep(
        *activeTutorialStepsState, screenState->ActiveScreen, notificationState->ActiveNotification, *stepRegistry);
    // A hit counts only while this step is the one chosen for the current screen and notification;
    // otherwise the step stays active. The event itself is not examined.
    if (shown == completeStepOnDamaged) {
        Model::TutorialUtils::DeactivateTutorialStep(completeStepOnDamaged, *store, *activeTutorialStepsState);
    }
}

} // namespace Orvane::Client::Tutorial

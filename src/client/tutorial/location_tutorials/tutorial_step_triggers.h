#pragma once

#include <vector>

#include "core/container/object_component.h"
#include "core/declarations.h"
#include "core/ids/ids.h"
#include "core/store/state.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Battle {
class CameraTarget;
struct DamagedEvent;
struct PlayerAttackTargetState;
} // namespace Orvane::Battle

namespace Orvane::Model {
struct ActiveTutorialStepsState;
class CurrentLocationId;
class LoadCompleted;
struct NotificationState;
struct ScreenState;
} // namespace Orvane::Model

namespace Orvane::Rules {
struct TutorialStepRegistry;
}

namespace Orvane::State {
struct LocationRewardCollectedEvent;
}

namespace Orvane::Client::Tutorial {

// Stores a step of the tutorial as done once the location it stands in has loaded.
class TutorialEnterLocationController final : public ObjectComponent {
    void Init() override;

    Need<Model::LoadCompleted> loadCompleted;
    Need<IStore> store;
    Need<State::TutorialState> tutorialState;
    State::TutorialStep stepToComplete{};

    ORVANE_FIELDS(loadCompleted, store, tutorialState, stepToComplete)
};

// Stores a step as done once the reward of the loaded location is collected at a high enough level.
class TutorialCompleteLocationController final : public ObjectComponent {
    void OnRewardCollected(const State::LocationRewardCollectedEvent& event);

    Need<IStore> store;
    Need<Model::CurrentLocationId> currentLocationId;
    Need<State::TutorialState> tutorialState;
    int neededRewards = 2;
    State::TutorialStep stepToComplete{};

    ORVANE_FIELDS(store, currentLocationId, tutorialState, neededRewards, stepToComplete)
    ORVANE_HANDLERS(OnRewardCollected)
};

// Stores a step as done when the player first comes close to a point, once an earlier step is done. Until then, and
// for good after it, the objects below `root` are off.
class TutorialGeneratorZoneTriggerController final : public ObjectComponent {
    void Init() override;
    void OnFrame() override;

    Need<IStore> store;
    Need<State::TutorialState> tutorialState;
    Need<Battle::CameraTarget> cameraTarget;
    Handle<SceneObject> root;
    Handle<Transform> triggerPoint;
    float distance = 0;
    State::TutorialStep enableTriggerStep = State::TutorialStep::CompleteBridge;
    State::TutorialStep triggeredStep = State::TutorialStep::GeneratorBroken;

    bool isTriggerEnable = false;
    float distanceSq = 0;

    ORVANE_FIELDS(store, tutorialState, cameraTarget, root, triggerPoint, distance, enableTriggerStep, triggeredStep)
};

// Switches scene objects by whether a step is done, so that a restart finds the scene as the player left it.
class TutorialObjectEnablerController final : public ObjectComponent {
    void Init() override { Apply(State::IsStepComplete(*tutorialState, completedStep)); }
    void OnStepCompleted(const State::TutorialStepCompletedEvent& event);

    void Apply(bool completed);

    Need<State::TutorialState> tutorialState;
    State::TutorialStep completedStep{};
    std::vector<Handle<SceneObject>> showIfComplete;
    std::vector<Handle<SceneObject>> hideIfComplete;

    ORVANE_FIELDS(tutorialState, completedStep, showIfComplete, hideIfComplete)
    ORVANE_HANDLERS(OnStepCompleted)
};

// Stores that the player has picked an enemy as target, during one quest of the tutorial.
class EnemyInTargetTutorialStepCompletionController final : public ObjectComponent {
    void OnAttackTargetChanged(const StateChanged<Battle::PlayerAttackTargetState>& change);

    Need<IStore> store;
    Need<State::TutorialState> tutorialState;
    Core::QuestId questId;

    ORVANE_FIELDS(store, tutorialState, questId)
    ORVANE_HANDLERS(OnAttackTargetChanged)
};

// Ends a step when the unit it stands on is hit, while that step is the one shown.
class EnemyDamagedTutorialController final : public ObjectComponent {
    void OnDamaged(const Battle::DamagedEvent&);

    Need<Model::ActiveTutorialStepsState> activeTutorialStepsState;
    Need<Model::ScreenState> screenState;
    Need<Model::NotificationState> notificationState;
    Need<Rules::TutorialStepRegistry> stepRegistry;
    Need<IStore> store;
    Core::TutorialStepId completeStepOnDamaged;

    ORVANE_FIELDS(activeTutorialStepsState, screenState, notificationState, stepRegistry, store, completeStepOnDamaged)
    ORVANE_HANDLERS(OnDamaged)
};

} // namespace Orvane::Client::Tutorial

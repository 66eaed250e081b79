#pragma once

#include <vector>

#include "core/container/object_component.h"
#include "core/declarations.h"
#include "core/ids/ids.h"
#include "core/store/state.h"

namespace Orvane::Model {
struct ActiveTutorialStepsState;
class GlobalMapIsActive;
class IDialogueService;
class LoadCompleted;
struct QuestTrackingRuntimeState;
struct ScreenState;
struct TutorialStepDeactivatedEvent;
} // namespace Orvane::Model

namespace Orvane::State {
struct LocationRewardCollectedEvent;
struct TutorialState;
} // namespace Orvane::State

namespace Orvane::Client::Tutorial {

// During one quest, every collection of one location's reward brings a character's dialogue and a gift.
class TutorialGiftController final : public ObjectComponent {
    void OnRewardCollected(const State::LocationRewardCollectedEvent& event);

    Need<IStore> store;
    Need<Model::QuestTrackingRuntimeState> questTrackingRuntimeState;
    Need<Model::IDialogueService> dialogueService;
    Core::QuestId requiredQuest;
    Core::LocationId requiredLocation;
    Core::NpcId npcId;
    Core::DialogueId dialogueId;
    Core::GoodsPackConfigId rewardId;

    ORVANE_FIELDS(store, questTrackingRuntimeState, dialogueService, requiredQuest, requiredLocation, npcId, dialogueId,
                  rewardId)
    ORVANE_HANDLERS(OnRewardCollected)
};

// On the global map, during one quest of the tutorial: a character explains the way home, and its steps show it.
class ReturnHomeGlobalMapTutorialController final : public ObjectComponent {
    void Init() override { TryStart(); }
    void OnScreenChanged(const StateChanged<Model::ScreenState>&) { TryStart(); }
    void OnGlobalMapActive(const Model::GlobalMapIsActive&) { TryStart(); }

    void TryStart();

    Need<IStore> store;
    Need<State::TutorialState> tutorialState;
    Need<Model::ActiveTutorialStepsState> activeTutorialStepsState;
    Need<Model::ScreenState> screenState;
    Need<Model::LoadCompleted> loadCompleted;
    Need<Model::GlobalMapIsActive> globalMapIsActive;
    Need<Model::IDialogueService> dialogueService;
    Core::QuestId activeQuest;
    Core::NpcId npcId;
    Core::DialogueId dialogueId;
    std::vector<Core::TutorialStepId> steps;

    bool started = false;

    ORVANE_FIELDS(store, tutorialState, activeTutorialStepsState, screenState, loadCompleted, globalMapIsActive,
                  dialogueService, activeQuest, npcId, dialogueId, steps)
    ORVANE_HANDLERS(OnScreenChanged, (OnGlobalMapActive, OnDefined))
};

// After certain steps, a step that points at the way back.
class CloseScreenTutorialController final : public ObjectComponent {
    void OnStepDeactivated(const Model::TutorialStepDeactivatedEvent& event);

    Need<IStore> store;
    Need<Model::ActiveTutorialStepsState> activeTutorialStepsState;
    Core::TutorialStepId backButtonStep;
    std::vector<Core::TutorialStepId> showAfter;

    ORVANE_FIELDS(store, activeTutorialStepsState, backButtonStep, showAfter)
    ORVANE_HANDLERS(OnStepDeactivated)
};

} // namespace Orvane::Client::Tutorial

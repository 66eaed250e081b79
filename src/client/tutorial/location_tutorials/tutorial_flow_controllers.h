#pragma once

#include <vector>

#include "core/container/object_component.h"
#include "core/declarations.h"
#include "core/ids/ids.h"
#include "core/store/state.h"
#include "platform/scene/routine.h"

namespace Orvane::Model {
struct ActiveTutorialStepsState;
class GlobalMapIsActive;
class IDialogueService;
class LoadCompleted;
struct NotificationState;
struct QuestTrackingRuntimeState;
struct ScreenState;
struct TutorialStepDeactivatedEvent;
} // namespace Orvane::Model

namespace Orvane::State {
struct LocationRewardCollectedEvent;
struct TutorialState;
} // namespace Orvane::State

namespace Orvane::Client::Tutorial {

// During one quest, every collection of one location's reward brings a character's dialogue and a gift. The reward is
// collected as the player opens the location's chest, so the dialogue and the gift wait until the chest's screens and
// the windows they bring are closed: they would otherwise come over the chest before it is opened.
class TutorialGiftController final : public ObjectComponent {
    void OnRewardCollected(const State::LocationRewardCollectedEvent& event);
    void OnScreenChanged(const StateChanged<Model::ScreenState>&) { TryHandOver(); }
    void OnNotificationChanged(const StateChanged<Model::NotificationState>&) { TryHandOver(); }
    Routine HandOverNextFrame();
    void TryHandOver();

    Need<IStore> store;
    Need<Model::QuestTrackingRuntimeState> questTrackingRuntimeState;
    Need<Model::IDialogueService> dialogueService;
    Need<Model::ScreenState> screenState;
    Need<Model::NotificationState> notificationState;
    Core::QuestId requiredQuest;
    Core::LocationId requiredLocation;
    Core::NpcId npcId;
    Core::DialogueId dialogueId;
    Core::GoodsPackConfigId rewardId;

    // Collections whose gift is still to be handed over.
    int waitingGifts = 0;

    ORVANE_FIELDS(store, questTrackingRuntimeState, dialogueService, screenState, notificationState, requiredQuest,
                  requiredLocation, npcId, dialogueId, rewardId)
    ORVANE_HANDLERS(OnRewardCollected, OnScreenChanged, OnNotificationChanged)
};

// On the global map, during one quest of the tutorial: a character explains the way home, and its steps show it.
class ReturnHomeGlobalMapTutorialController final : public ObjectComponent {
    void Init() override { TryStart(); }
    void OnScreenChanged(const StateChanged<Model::ScreenState>&) { TryStart(); }
    void OnGlobalMapActive(const Model::GlobalMapIsActive&) { TryStart(); }

    bool CanStart() const;
    void TryStart();
    Routine StartOnceTheArrivalHasOpened();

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
    bool waiting = false;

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

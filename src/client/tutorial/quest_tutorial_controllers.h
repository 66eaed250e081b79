#pragma once

#include <vector>

#include "client/analytics/analytics_controller_base.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/npcs/npc_dialogue_state.h"
#include "model/quests/quest_tracking_runtime_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "rules/client_core/start_tutorial_registry.h"
#include "state/quests/quests_state.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Model {
class IDialogueService;
class LoadCompleted;
} // namespace Orvane::Model

namespace Orvane::Client::Tutorial {

// Shows the steps of each quest of the start tutorial while it runs, and takes them away when it is completed. After a
// restart the steps of the tracked quest come back.
class QuestTutorialsController final : public ObjectComponent {
    void Init() override;
    void OnQuestAdded(const State::QuestAddedEvent& event) { ShowSteps(event.QuestId); }
    void OnQuestCompleted(const State::QuestCompletedEvent& event);

    void ShowSteps(Core::QuestId questId);
    const Rules::TutorialQuestConfig* StepsOf(Core::QuestId questId) const;

    Need<IStore> store;
    Need<Rules::StartTutorialRegistry> startTutorialRegistry;
    Need<Model::ActiveTutorialStepsState> stepsState;
    Need<Model::QuestTrackingRuntimeState> trackingState;
    Need<Model::LoadCompleted> loadCompleted;

    ORVANE_FIELDS(store, startTutorialRegistry, stepsState, trackingState, loadCompleted)
    ORVANE_HANDLERS(OnQuestAdded, OnQuestCompleted)
};

// Opens the dialogue that the start tutorial gives a quest at its start, and the one at its completion.
class QuestDialoguesController final : public ObjectComponent {
    void OnQuestAdded(const State::QuestAddedEvent& event);
    void OnQuestCompleted(const State::QuestCompletedEvent& event);

    void Show(const Rules::DialogueConfig& config);

    Need<Rules::StartTutorialRegistry> startTutorialRegistry;
    Need<Model::IDialogueService> dialogueService;
    // What is on screen: a line of the character already speaking waits until it has been said.
    Optional<Model::NPCDialogueState> dialogue;

    ORVANE_FIELDS(startTutorialRegistry, dialogueService, dialogue)
    ORVANE_HANDLERS(OnQuestAdded, OnQuestCompleted)
};

// Which stored tutorial step a completed quest marks done.
struct QuestStepConfig {
    Core::QuestId Quest;
    State::TutorialStep Step{};

    ORVANE_FIELDS(Quest, Step)
};

// Stores the tutorial steps that the scene ties to quests, as each quest is completed.
class QuestTutorialStepsController final : public ObjectComponent {
    void OnQuestCompleted(const State::QuestCompletedEvent& event);

    Need<IStore> store;
    std::vector<QuestStepConfig> unlockStepsOnComplete;

    ORVANE_FIELDS(store, unlockStepsOnComplete)
    ORVANE_HANDLERS(OnQuestCompleted)
};

// Opens the nodes of the global map that the start tutorial ties to a quest, when that quest is completed.
class UnlockQuestLocationController final : public ObjectComponent {
    void Init() override;
    void OnQuestCompleted(const State::QuestCompletedEvent& event);

    Need<IStore> store;
    Need<Rules::StartTutorialRegistry> startTutorialRegistry;

    std::vector<Rules::QuestLocation> unlockLocations;

    ORVANE_FIELDS(store, startTutorialRegistry)
    ORVANE_HANDLERS(OnQuestCompleted)
};

// Reports each tutorial step that ends, and each quest completed while the start tutorial runs.
class TutorialAnalyticsController final : public Analytics::AnalyticsControllerBase {
    void OnStepDeactivated(const Model::TutorialStepDeactivatedEvent& event);
    void OnQuestCompleted(const State::QuestCompletedEvent& event);

    Need<State::TutorialState> tutorialState;

    ORVANE_FIELDS(tutorialState)
    ORVANE_HANDLERS(OnStepDeactivated, OnQuestCompleted)
};

} // namespace Orvane::Client::Tutorial

#include "client/tutorial/quest_tutorial_controllers.h"

#include "client/analytics/analytics_vocabulary.h"
#include "model/flow/flow_events.h"
#include "model/npcs/dialogue_service_interface.h"
#include "model/tutorial/tutorial_utils.h"
#include "rules/global_map/global_map_extensions.h"

namespace Orvane::Client::Tutorial {

void QuestTutorialsController::Init() {
    const Core::QuestId tracked = Model::QuestTrackingUtils::GetCurrentTrackingQuest(*trackingState);
    if (tracked.Value != 0) {
        ShowSteps(tracked);
    }
}

const Rules::TutorialQuestConfig* QuestTutorialsController::StepsOf(Core::QuestId questId) const {
    const Rules::TutorialQuestConfig* quest = startTutorialRegistry->GetSingleton().TryGetTutorialQuest(questId);
    return quest && !quest->TutorialSteps.empty() ? quest : nullptr;
}

void QuestTutorialsController::ShowSteps(Core::QuestId questId) {
    if (const Rules::TutorialQuestConfig* quest = StepsOf(questId)) {
        Model::TutorialUtils::AddTutorialSteps(*store, *stepsState, quest->TutorialSteps,
                                               Model::TutorialPriority::Default);
    }
}

void QuestTutorialsController::OnQuestCompleted(const State::QuestCompletedEvent& event) {
    const Rules::TutorialQuestConfig* quest = StepsOf(event.QuestId);
    if (!quest) {
        return;
    }
    std::vector<Model::TutorialStepDeactivatedEvent> events;
    for (const Core::TutorialStepId step : quest->TutorialSteps) {
        if (Model::TutorialUtils::HasActiveStep(*stepsState, step)) {
            events.push_back({.StepId = step});
        }
    }
    if (!events.empty()) {
        store->Dispatch(events);
    }
}

void QuestDialoguesController::OnQuestAdded(const State::QuestAddedEvent& event) {
    if (const auto* quest = startTutorialRegistry->GetSingleton().TryGetTutorialQuest(event.QuestId)) {
        Show(quest->DialogueAtStart);
    }
}

void QuestDialoguesController::OnQuestCompleted(const State::QuestCompletedEvent& event) {
    if (const auto* quest = startTutorialRegistry->GetSingleton().TryGetTutorialQuest(event.QuestId)) {
        Show(quest->DialogueAtComplete);
    }
}

// A configuration without a character or without a dialogue shows nothing.
void QuestDialoguesController::Show(const Rules::DialogueConfig& dialogue) {
    if (dialogue.Npc.Value != 0 && dialogue.Dialogue.Value != 0) {
        dialogueService->ForceDialogue(Model::DialogueParameters(dialogue.Dialogue, dialogue.Npc));
    }
}

void QuestTutorialStepsController::OnQuestCompleted(const State::QuestCompletedEvent& event) {
    for (const QuestStepConfig& config : unlockStepsOnComplete) {
        if (config.Quest == event.QuestId) {
            store->Dispatch(State::TutorialStepCompletedEvent{.Step = config.Step});
        }
    }
}

// A configuration without a start tutorial opens nothing.
void UnlockQuestLocationController::Init() {
    if (startTutorialRegistry->Count() != 0) {
        unlockLocations = startTutorialRegistry->GetSingleton().UnlockLocationsOnQuestCompleted;
    }
}

void UnlockQuestLocationController::OnQuestCompleted(const State::QuestCompletedEvent& event) {
    std::vector<Core::GlobalMapNodeId> nodes;
    for (const Rules::QuestLocation& location : unlockLocations) {
        if (location.Quest == event.QuestId) {
            nodes.insert(nodes.end(), location.Locations.begin(), location.Locations.end());
        }
    }
    StoreEvents events = Rules::GlobalMapExtensions::GetNodeEnableEvents(nodes);
    if (!events.empty()) {
        store->Dispatch(std::move(events));
    }
}

void TutorialAnalyticsController::OnStepDeactivated(const Model::TutorialStepDeactivatedEvent& event) {
    using namespace Analytics::AnalyticsEvents;
    SendEvent(EventGroups::Tutor, Tutor::StepCompleted, [&event](Analytics::AnalyticsEventBuilder& builder) {
        builder.SetCustom(Analytics::AnalyticsParameters::TutorialStepId,
                          static_cast<std::int64_t>(event.StepId.Value));
    });
}

void TutorialAnalyticsController::OnQuestCompleted(const State::QuestCompletedEvent& event) {
    if (!tutorialState->IsTutorialStarted || tutorialState->IsTutorialCompleted) {
        return;
    }
    using namespace Analytics::AnalyticsEvents;
    SendEvent(EventGroups::Tutor, Tutor::QuestCompleted, [&event](Analytics::AnalyticsEventBuilder& builder) {
        builder.SetCustom(Analytics::AnalyticsParameters::QuestId, static_cast<std::int64_t>(event.QuestId.Value));
    });
}

} // namespace Orvane::Client::Tutorial

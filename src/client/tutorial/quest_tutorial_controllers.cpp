/*
 * Turns quest events into what the tutorial ties to them: overlay steps, dialogues, stored steps,
 * map nodes and analytics. The controllers do not call each other; they react to events on their
 * own and mostly answer by dispatching to the store. Overlay steps and stored steps are separate
 * things: the first end with TutorialStepDeactivatedEvent, which the analytics controller reports,
 * while the second are recorded with TutorialStepCompletedEvent.
 */
#include "client/tutorial/quest_tutorial_controllers.h"

#include "client/analytics/analytics_vocabulary.h"
#include "model/flow/flow_events.h"
#include "model/npcs/dialogue_service_interface.h"
#include "model/tutorial/tutorial_utils.h"
#include "rules/global_map/global_map_extensions.h"

namespace Orvane::Client::Tutorial {

void QuestTutorialsController::Init() {
    const Core::QuestId tracked = Model::QuestTrackingUtils::GetCurrentTrackingQuest(*trackingState);
    // A quest id of zero means that no quest is tracked.
    if (tracked.Value != 0) {
        ShowSteps(tracked);
    }
}

// Gives null both for a quest that the start tutorial does not list and for one listed without
// steps, so callers need only one check.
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
        // Only steps that are still active are ended. If a quest has steps 4, 5 and 6 and a button
        // has already ended 5, one dispatch carries events for 4 and 6. Without this check the
        // analytics controller would report 5 again.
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

// A configuration without a character or without a dialogue shows nothing. A quest's line takes the screen, unless the
// same character is speaking already: talking to the elder completes one quest and starts the next, whose opening line
// cut into his greeting and came before it; it follows what the character says instead.
void QuestDialoguesController::Show(const Rules::DialogueConfig& config) {
    if (config.Npc.Value == 0 || config.Dialogue.Value == 0) {
        return;
    }
    Model::DialogueParameters parameters(config.Dialogue, config.Npc);
    // When there is no dialogue state, or nobody is speaking, this check fails and the dialogue is
    // forced.
    if (dialogue && dialogue->DialogueParameters && dialogue->DialogueParameters->NpcId == config.Npc) {
        dialogueService->AddDialogue(std::move(parameters));
        return;
    }
    dialogueService->ForceDialogue(std::move(parameters));
}

void QuestTutorialStepsController::OnQuestCompleted(const State::QuestCompletedEvent& event) {
    // The loop goes on after a match, so a quest listed twice stores both of its steps, with one
    // dispatch for each.
    for (const QuestStepConfig& config : unlockStepsOnComplete) {
        if (config.Quest == event.QuestId) {
            store->Dispatch(State::TutorialStepCompletedEvent{.Step = config.Step});
        }
    }
}

// A configuration without a start tutorial opens nothing.
void UnlockQuestLocationController::Init() {
    if (startTutorialRegistry->Count() != 0) {
        // Taken once at the start, so that a completed quest only needs a walk through this list.
        unlockLocations = startTutorialRegistry->GetSingleton().UnlockLocationsOnQuestCompleted;
    }
}

void UnlockQuestLocationController::OnQuestCompleted(const State::QuestCompletedEvent& event) {
    // Several entries may name the same quest, and their nodes are joined: entries with nodes 3, 4
    // and with node 7 ask for 3, 4 and 7 in one call.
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
    // The lambda captures the event by reference, so it relies on being run before this handler
    // returns.
    SendEvent(EventGroups::Tutor, Tutor::StepCompleted, [&event](Analytics::AnalyticsEventBuilder& builder) {
        builder.SetCustom(Analytics::AnalyticsParameters::TutorialStepId,
                          static_cast<std::int64_t>(event.StepId.Value));
    });
}

void TutorialAnalyticsController::OnQuestCompleted(const State::QuestCompletedEvent& event) {
    // Both flags are read when the event is handled, so a quest whose completion has already set
    // IsTutorialCompleted by then is not reported.
    if (!tutorialState->IsTutorialStarted || tutorialState->IsTutorialCompleted) {
        return;
    }
    using namespace Analytics::AnalyticsEvents;
    SendEvent(EventGroups::Tutor, Tutor::QuestCompleted, [&event](Analytics::AnalyticsEventBuilder& builder) {
        builder.SetCustom(Analytics::AnalyticsParameters::QuestId, static_cast<std::int64_t>(event.QuestId.Value));
    });
}

} // namespace Orvane::Client::Tutorial

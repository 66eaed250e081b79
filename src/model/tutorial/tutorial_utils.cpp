/*
 * Adds, removes and looks up active tutorial steps, and picks the one that suits the open screen.
 * The functions read the state they are given but change it only by dispatching events to the
 * store, so the two must belong together for the checks to hold.
 */
#include "model/tutorial/tutorial_utils.h"

#include <vector>

#include "core/store/store.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "platform/base/collections/list.h"
#include "rules/client_core/tutorial_step_registry.h"

namespace Orvane::Model::TutorialUtils {

void AddTutorialSteps(IStore& store, const ActiveTutorialStepsState& state,
                      std::span<const Core::TutorialStepId> stepIds, int priority) {
    // Each id is checked against the state before any of these events is applied, so the list must
    // not name a step twice.
    std::vector<TutorialStepActivatedEvent> events;
    for (const Core::TutorialStepId stepId : stepIds) {
        if (!HasActiveStep(state, stepId)) {
            events.push_back({.StepId = stepId, .Priority = priority});
        }
    }
    if (!events.empty()) {
        store.Dispatch(events);
    }
}

void AddTutorialStep(IStore& store, const ActiveTutorialStepsState& state, Core::TutorialStepId stepId, int priority) {
    if (!HasActiveStep(state, stepId)) {
        store.Dispatch(TutorialStepActivatedEvent{.StepId = stepId, .Priority = priority});
    }
}

// Priority plays no part: a step active at 0 is not raised by adding it again at 1.
bool HasActiveStep(const ActiveTutorialStepsState& state, Core::TutorialStepId stepId) {
    return std::ranges::any_of(state.ActiveSteps, [stepId](const ActiveStep& step) { return step.Id == stepId; });
}

void DeactivateTutorialStep(Core::TutorialStepId stepId, IStore& store, const ActiveTutorialStepsState& state) {
    if (HasActiveStep(state, stepId)) {
        store.Dispatch(TutorialStepDeactivatedEvent{.StepId = stepId});
    }
}

void TriggerTutorialStepCustomAction(Core::TutorialStepId stepId, IStore&, const ActiveTutorialStepsState& state) {
    // The steps run from the highest priority down, so the first match is the step's highest
    // entry.
    const auto step = std::ranges::find(state.ActiveSteps, stepId, &ActiveStep::Id);
    if (step != state.ActiveSteps.end()) {
        // A copy: the action may change the steps.
        const Action action = step->CustomAction;
        action();
    }
}

bool IsScreenStateSuitable(const Rules::TutorialStepEntry* entry, Rules::ScreenType screen,
                           Rules::NotificationType notification) {
    // An empty list accepts anything: with one screen listed and no notification types, the step
    // fits that screen under any window.
    const auto accepts = [](const auto& allowed, auto value) { return allowed.empty() || Contains(allowed, value); };
    return !entry ||
           (accepts(entry->Conditions.Screens, screen) && accepts(entry->Conditions.NotificationTypes, notification));
}

Core::TutorialStepId GetSuitableStep(const ActiveTutorialStepsState& state, Rules::ScreenType screen,
                                     Rules::NotificationType notification,
                                     const Rules::TutorialStepRegistry& registry) {
    // The first fit wins, so a step at priority 0 is returned when the one at 1 does not suit the
    // screen.
    for (const ActiveStep& step : state.ActiveSteps) {
        if (IsScreenStateSuitable(&registry.Get(step.Id), screen, notification)) {
            return step.Id;
        }
    }
    return {};
}

} // namespace Orvane::Model::TutorialUtils

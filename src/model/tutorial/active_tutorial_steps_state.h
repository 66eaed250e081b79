#pragma once

#include <algorithm>
#include <vector>

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/callback.h"
#include "platform/base/collections/list.h"
#include "rules/client_core/tutorial_step_registry.h"
#include "rules/screens/screen_type.h"

namespace Orvane::Model {

struct ActiveStep {
    Core::TutorialStepId Id;
    int Priority = 0;
    Action CustomAction;
};

struct ActiveTutorialStepsState final : IMutableState {
    // The highest priority first; among equals, the one that was activated first.
    std::vector<ActiveStep> ActiveSteps;
};

struct TutorialStepActivatedEvent : EventSource<ActiveTutorialStepsState> {
    Core::TutorialStepId StepId;
    int Priority = 0;
    Action CustomAction;

    void ApplyTo(ActiveTutorialStepsState& state) const {
        const auto place = std::ranges::upper_bound(state.ActiveSteps, Priority, std::greater(), &ActiveStep::Priority);
        state.ActiveSteps.insert(place, {StepId, Priority, CustomAction});
    }
};

struct TutorialStepDeactivatedEvent : EventSource<ActiveTutorialStepsState> {
    Core::TutorialStepId StepId;

    void ApplyTo(ActiveTutorialStepsState& state) const {
        std::erase_if(state.ActiveSteps, [this](const ActiveStep& step) { return step.Id == StepId; });
    }
};

namespace TutorialUtils {

inline bool IsScreenStateSuitable(const Rules::TutorialStepEntry* entry, Rules::ScreenType screen,
                                  Rules::NotificationType notification) {
    const auto accepts = [](const auto& allowed, auto value) { return allowed.empty() || Contains(allowed, value); };
    return !entry ||
           (accepts(entry->Conditions.Screens, screen) && accepts(entry->Conditions.NotificationTypes, notification));
}

// The step that the overlay would show; 0 when there is none.
inline Core::TutorialStepId GetSuitableStep(const ActiveTutorialStepsState& state, Rules::ScreenType screen,
                                            Rules::NotificationType notification,
                                            const Rules::TutorialStepRegistry& registry) {
    for (const ActiveStep& step : state.ActiveSteps) {
        if (IsScreenStateSuitable(&registry.Get(step.Id), screen, notification)) {
            return step.Id;
        }
    }
    return {};
}

} // namespace TutorialUtils

} // namespace Orvane::Model

#pragma once

#include <algorithm>
#include <vector>

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/callback.h"

namespace Orvane::Model {

// The priorities that steps are activated with: of the active steps the overlay shows the highest first.
namespace TutorialPriority {
inline constexpr int Min = -999;
inline constexpr int Low = -1;
inline constexpr int Default = 0;
inline constexpr int High = 1;
inline constexpr int Max = 999;
} // namespace TutorialPriority

struct ActiveStep {
    Core::TutorialStepId Id;
    int Priority = 0;
    // Bound to its owner, so it does nothing once the owner is gone.
    Action CustomAction;
};

// The steps that controllers have activated; not stored, so empty at every start.
struct ActiveTutorialStepsState final : IMutableState {
    // The highest priority first; among equals, the one that was activated first.
    std::vector<ActiveStep> ActiveSteps;
};

// Goes after every step of equal or higher priority. It does not look for the step already being active.
struct TutorialStepActivatedEvent : EventSource<ActiveTutorialStepsState> {
    Core::TutorialStepId StepId;
    int Priority = 0;
    Action CustomAction;

    void ApplyTo(ActiveTutorialStepsState& state) const {
        const auto place = std::ranges::upper_bound(state.ActiveSteps, Priority, std::greater(), &ActiveStep::Priority);
        state.ActiveSteps.insert(place, {StepId, Priority, CustomAction});
    }
};

// Removes every entry of the step.
struct TutorialStepDeactivatedEvent : EventSource<ActiveTutorialStepsState> {
    Core::TutorialStepId StepId;

    void ApplyTo(ActiveTutorialStepsState& state) const {
        std::erase_if(state.ActiveSteps, [this](const ActiveStep& step) { return step.Id == StepId; });
    }
};

} // namespace Orvane::Model

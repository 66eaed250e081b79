#pragma once

#include <span>

#include "core/declarations.h"
#include "core/ids/ids.h"
#include "rules/screens/notification_type.h"
#include "rules/screens/screen_type.h"

namespace Orvane::Rules {
struct TutorialStepEntry;
struct TutorialStepRegistry;
} // namespace Orvane::Rules

namespace Orvane::Model {

struct ActiveTutorialStepsState;

// How every controller of the tutorial changes the active steps. Activating a step that is active, or deactivating one
// that is not, dispatches nothing.
namespace TutorialUtils {

// Those of the steps that are not active yet, in list order, as one change of the state.
void AddTutorialSteps(IStore& store, const ActiveTutorialStepsState& state,
                      std::span<const Core::TutorialStepId> stepIds, int priority);
void AddTutorialStep(IStore& store, const ActiveTutorialStepsState& state, Core::TutorialStepId stepId, int priority);
bool HasActiveStep(const ActiveTutorialStepsState& state, Core::TutorialStepId stepId);
void DeactivateTutorialStep(Core::TutorialStepId stepId, IStore& store, const ActiveTutorialStepsState& state);
// Runs the action of the first active entry of the step, when it has one.
void TriggerTutorialStepCustomAction(Core::TutorialStepId stepId, IStore& store, const ActiveTutorialStepsState& state);

// Without an entry, any screen will do.
bool IsScreenStateSuitable(const Rules::TutorialStepEntry* entry, Rules::ScreenType screen,
                           Rules::NotificationType notification);
// The step that the overlay would show: the first active one whose screen and notification hold; 0 when there is none.
// A step without an entry throws.
Core::TutorialStepId GetSuitableStep(const ActiveTutorialStepsState& state, Rules::ScreenType screen,
                                     Rules::NotificationType notification, const Rules::TutorialStepRegistry& registry);

} // namespace TutorialUtils

} // namespace Orvane::Model

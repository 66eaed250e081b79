#include "client/tutorial/situational/situational_tutorial_controller.h"

#include "battle/render/hud/lookup/units/unit_states.h"
#include "core/store/store.h"
#include "model/battle/player_in_game_state.h"
#include "model/tutorial/tutorial_utils.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Client::Tutorial {

void SituationalTutorialController::StartTutorial() {
    Model::TutorialUtils::AddTutorialSteps(*store, *activeTutorialStepsState, steps, Priority());
    Shown = true;
    OnTutorialStarted();
}

bool SituationalTutorialController::CanStartTutorial() const {
    return !Viewed() && !Shown && IsPlayerAlive();
}

bool SituationalTutorialController::Viewed() const {
    return State::IsTutorialViewed(*tutorialState, TutorialId());
}

bool SituationalTutorialController::IsActive() const {
    return State::IsActive(*tutorialState, TutorialId());
}

bool SituationalTutorialController::IsPlayerAlive() const {
    Battle::UnitState unit;
    return unitStates->TryGetValue(playerInGameState->Id, unit) && unit.LifeCycleType == Battle::LifeCycleType::Alive;
}

void SituationalTutorialController::SetTutorialActive() {
    store->Dispatch(State::SetTutorialActiveEvent{.TutorialId = TutorialId()});
}

void SituationalTutorialController::SetTutorialViewed() {
    store->Dispatch(State::TutorialViewedEvent{.TutorialId = TutorialId()});
}

// Steps outlive the scene whose controller began them: a raid's tip begun on the way into the raid is told on the next
// map, where its controller is another. The tutorial whose last step is still active counts as shown, so that its end
// is stored there too and it does not begin again. Handled before the step is gone.
void SituationalTutorialController::OnStepDeactivated(const Model::TutorialStepDeactivatedEvent& event) {
    if (Shown || steps.empty() || event.StepId != steps.back() || Viewed()) {
        return;
    }
    Shown = Model::TutorialUtils::HasActiveStep(*activeTutorialStepsState, steps.back());
}

// Only the last step is watched: the others may end in any order.
void SituationalTutorialController::OnStepsChanged(const StateChanged<Model::ActiveTutorialStepsState>&) {
    if (!Shown || steps.empty()) {
        return;
    }
    if (Model::TutorialUtils::HasActiveStep(*activeTutorialStepsState, steps.back())) {
        return;
    }
    Shown = false;
    SetTutorialViewed();
    OnTutorialCompleted();
}

} // namespace Orvane::Client::Tutorial

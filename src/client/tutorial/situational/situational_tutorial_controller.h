#pragma once

#include <string>
#include <vector>

#include "core/container/object_component.h"
#include "core/declarations.h"
#include "core/ids/ids.h"
#include "core/store/state.h"
#include "model/tutorial/active_tutorial_steps_state.h"

namespace Orvane::Battle {
class UnitStates;
}

namespace Orvane::Model {
struct PlayerInGameState;
}

namespace Orvane::State {
struct TutorialState;
}

namespace Orvane::Client::Tutorial {

// Explains one feature the first time the player meets it: its trigger activates its steps with its priority, and once
// the last of them has ended the tutorial is stored as seen, so that it never runs again for that player.
class SituationalTutorialController : public ObjectComponent {
protected:
    virtual void StartTutorial();
    virtual bool CanStartTutorial() const;
    virtual int Priority() const { return Model::TutorialPriority::Max; }
    virtual void OnTutorialCompleted() {}
    virtual void OnTutorialStarted() {}
    virtual std::string TutorialId() const = 0;

    bool Viewed() const;
    bool IsActive() const;
    // Only while the local player's unit is there and alive.
    bool IsPlayerAlive() const;
    void SetTutorialActive();
    void SetTutorialViewed();

    Need<IStore> store;
    Need<State::TutorialState> tutorialState;
    Need<Battle::UnitStates> unitStates;
    Need<Model::PlayerInGameState> playerInGameState;
    Need<Model::ActiveTutorialStepsState> activeTutorialStepsState;
    std::vector<Core::TutorialStepId> steps;

    bool Shown = false;

private:
    void OnStepDeactivated(const Model::TutorialStepDeactivatedEvent& event);
    void OnStepsChanged(const StateChanged<Model::ActiveTutorialStepsState>&);

    ORVANE_FIELDS(store, tutorialState, unitStates, playerInGameState, activeTutorialStepsState, steps)
    ORVANE_HANDLERS(OnStepDeactivated, OnStepsChanged)
};

} // namespace Orvane::Client::Tutorial

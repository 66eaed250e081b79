#pragma once

#include <vector>

#include "core/container/group_component.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/scenarios/scenario_object_requests.h"
#include "platform/animation/animator.h"
#include "state/scenarios/scenario_objects_state.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Battle {
class LightSwitcher;
}

namespace Orvane::Client::Scenarios {

// A piece of a location whose look scenarios switch. Its id is the object's id in the stored looks.
class ScenarioObjectGroup final : public GroupComponent {};

// One object that a look shows, with the animator on it that plays its way in.
struct StateToVisual {
    State::ScenarioObjectVisualType VisualType = State::ScenarioObjectVisualType::Default;
    Handle<SceneObject> Root;
    Handle<Animation::Animator> Animator; // may be absent
    bool LeaveAnimatorEnabled = false;

    ORVANE_FIELDS(VisualType, Root, Animator, LeaveAnimatorEnabled)
};

// Shows the stored look of its object when it comes on, and each look asked for it after.
class ScenarioObjectController final : public ObjectComponent {
    void Init() override;
    void OnChangeVisualRequest(const Model::ScenarioObjectChangeVisualRequestEvent& request);
    void SwitchTo(State::ScenarioObjectVisualType visual, bool playAnimation);

    Need<ScenarioObjectGroup> group;
    Need<State::ScenarioObjectsState> scenarioObjectsState;
    std::vector<StateToVisual> visuals;

    ORVANE_FIELDS(group, scenarioObjectsState, visuals)
    ORVANE_HANDLERS(OnChangeVisualRequest)
};

// Keeps a light of the location on until a step of the tutorial is done; after it, only the default look is lit.
class ScenarioLightSwitchController final : public ObjectComponent {
    void Init() override;
    void OnChangeVisualRequest(const Model::ScenarioObjectChangeVisualRequestEvent& request);
    void OnTutorialStepCompleted(const State::TutorialStepCompletedEvent& completed);
    bool IsLit(State::ScenarioObjectVisualType visual) const;

    Need<State::TutorialState> tutorialState;
    Need<ScenarioObjectGroup> group;
    Need<State::ScenarioObjectsState> scenarioObjectsState;
    Handle<Battle::LightSwitcher> lightSwitcher;
    State::TutorialStep disableLightTutorialStep{};

    ORVANE_FIELDS(tutorialState, group, scenarioObjectsState, lightSwitcher, disableLightTutorialStep)
    ORVANE_HANDLERS(OnChangeVisualRequest, OnTutorialStepCompleted)
};

} // namespace Orvane::Client::Scenarios

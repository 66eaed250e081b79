#pragma once

#include "core/container/data.h"
#include "state/scenarios/scenario_objects_state.h"

namespace Orvane::Model {

// Asks the scenario object of that id to show another look, at once.
struct ScenarioObjectChangeVisualRequestEvent : SingletonEvent<ScenarioObjectChangeVisualRequestEvent> {
    int Id = 0;
    State::ScenarioObjectVisualType State = State::ScenarioObjectVisualType::Default;
    bool PlayAnimation = false;

    static ScenarioObjectChangeVisualRequestEvent WithValue(int instanceId, State::ScenarioObjectVisualType state,
                                                            bool playAnimation) {
        return {.Id = instanceId, .State = state, .PlayAnimation = playAnimation};
    }
};

} // namespace Orvane::Model

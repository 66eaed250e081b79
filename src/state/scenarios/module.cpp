/*
 * Registers the scenario objects state and the event that changes an object's look, each under its
 * own GUID literal.
 */
#include "state/scenarios/module.h"

#include "platform/base/types/registry.h"
#include "state/scenarios/scenario_objects_state.h"

namespace Orvane::State {

void RegisterScenarioStateTypes(Module& module) {
    module.Add<ScenarioObjectsState>("CFCAA168-801E-4A19-BD10-AF654A851C2B");
    module.Add<ScenarioObjectVisualChangedEvent>("70ED8A5D-9AE8-44EF-8F7E-9C67BAF2F6CE");
}

} // namespace Orvane::State

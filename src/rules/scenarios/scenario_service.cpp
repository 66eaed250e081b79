/*
 * Pairs each record of a scenario with the object that handles its runtime type, found in the
 * index that the caller passes, and hands the record to that object; no state is kept between
 * calls.
 */
#include "rules/scenarios/scenario_service.h"

namespace Orvane::Rules {

bool ScenarioService::AreConditionsSatisfied(const ScenarioConfig& config, const IScenarioIndex& index) {
    for (const AnyOf<IConditionParameters>& parameters : config.Conditions) {
        // An empty holder has no type to look up, so it fails the whole check just as an
        // unregistered kind does.
        IScenarioCondition* condition = parameters ? index.GetOrDefaultCondition(parameters.GetType()) : nullptr;
        if (!condition || !condition->IsSatisfied(parameters)) {
            return false;
        }
    }
    return true;
}

void ScenarioService::ExecuteActions(Core::ScenarioId scenarioId, const ScenarioConfig& config,
                                     const IScenarioIndex& index) {
    for (const AnyOf<IActionParameters>& parameters : config.Actions) {
        if (IScenarioAction* action = parameters ? index.GetOrDefaultAction(parameters.GetType()) : nullptr) {
            action->Execute(scenarioId, parameters);
        }
    }
}

} // namespace Orvane::Rules

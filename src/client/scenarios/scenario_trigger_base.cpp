/*
 * Holds the part of a trigger that does not depend on its parameter type, so the template in the
 * header only supplies the type and a check.
 */
#include "client/scenarios/scenario_trigger_base.h"

namespace Orvane::Client::Scenarios {

void TryExecuteTriggerScenarios(Rules::IScenarioService& service, const Rules::IScenarioIndex& index,
                                const Rules::ScenarioRegistry& registry, Type parametersType,
                                const std::function<bool(const AnyOf<Rules::ITriggerParameters>&)>& isValid) {
    for (const Rules::ScenarioTriggerEntry& entry : index.GetScenariosByTrigger(parametersType)) {
        const Rules::ScenarioConfig& config = registry.Get(entry.Id);
        if (!isValid(entry.TriggerParameters)) {
            continue;
        }
        // Asked just before the actions, so it sees whatever earlier scenarios of this loop have
        // changed.
        if (!service.AreConditionsSatisfied(config, index)) {
            continue;
        }
        service.ExecuteActions(entry.Id, config, index);
    }
}

} // namespace Orvane::Client::Scenarios

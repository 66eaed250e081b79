/*
 * Turns the configured scenarios and the scope's condition and action objects into lookups by
 * parameter type. The constructor does all the work in one pass, and the getters only read. A kind
 * nobody serves is no error here: callers get an empty span or a null pointer and must check for
 * it.
 */
#include "rules/scenarios/scenario_index.h"

namespace Orvane::Rules {

ScenarioIndex::ScenarioIndex(const std::vector<Ref<IScenarioCondition>>& conditionObjects,
                             const std::vector<Ref<IScenarioAction>>& actionObjects, Ref<ScenarioRegistry> registry)
    : registry(std::move(registry)) {
    for (const Ref<IScenarioCondition>& condition : conditionObjects) {
        conditions.Add(condition->ParametersType(), condition);
    }
    for (const Ref<IScenarioAction>& action : actionObjects) {
        actions.Add(action->ParametersType(), action);
    }
    // Goes through this->registry because the parameter of the same name has already been moved
    // from.
    for (const auto& [id, config] : *this->registry) {
        for (const AnyOf<ITriggerParameters>& trigger : config.Triggers) {
            // A null in the configured list reads as an empty reference, which has no type to file
            // it under.
            if (!trigger) {
                continue;
            }
            std::vector<ScenarioTriggerEntry>* list = scenariosByTrigger.Find(trigger.GetType());
            if (!list) {
                list = &scenariosByTrigger.Add(trigger.GetType(), {});
            }
            // A scenario with two triggers of one kind gets two entries in that kind's list.
            list->push_back({.Id = id, .TriggerParameters = trigger});
        }
    }
}

std::span<const ScenarioTriggerEntry> ScenarioIndex::GetScenariosByTrigger(Type parametersType) const {
    const std::vector<ScenarioTriggerEntry>* list = scenariosByTrigger.Find(parametersType);
    return list ? std::span<const ScenarioTriggerEntry>(*list) : std::span<const ScenarioTriggerEntry>();
}

IScenarioCondition* ScenarioIndex::GetOrDefaultCondition(Type parametersType) const {
    const Ref<IScenarioCondition>* condition = conditions.Find(parametersType);
    return condition ? condition->Get() : nullptr;
}

IScenarioAction* ScenarioIndex::GetOrDefaultAction(Type parametersType) const {
    const Ref<IScenarioAction>* action = actions.Find(parametersType);
    return action ? action->Get() : nullptr;
}

} // namespace Orvane::Rules

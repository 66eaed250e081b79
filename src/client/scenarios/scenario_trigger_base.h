#pragma once

#include <functional>

#include "core/container/object_component.h"
#include "rules/scenarios/scenario_scopes.h"
#include "rules/scenarios/scenario_service.h"

namespace Orvane::Client::Scenarios {

// What a trigger that fires on a plain occasion knows of it.
struct EmptyContext {};

// A component that tries the scenarios of one kind of trigger when its event happens.
class IScenarioTrigger : public virtual Object {};

// Tries every scenario of the kind in the index's order: those whose trigger holds for what happened and whose
// conditions hold run their actions. What an action throws reaches the caller, and the later scenarios do not run.
void TryExecuteTriggerScenarios(Rules::IScenarioService& service, const Rules::IScenarioIndex& index,
                                const Rules::ScenarioRegistry& registry, Type parametersType,
                                const std::function<bool(const AnyOf<Rules::ITriggerParameters>&)>& isValid);

template <std::derived_from<Rules::ITriggerParameters> Parameters, class Context>
class ScenarioTriggerBase : public ObjectComponent, public IScenarioTrigger {
protected:
    virtual bool IsValid(const Context& context, const Parameters& parameters) = 0;

    void TryExecuteScenarios(const Context& context) {
        TryExecuteTriggerScenarios(*scenarioService, *scenarioIndex, *scenarioRegistry, TypeOf<Parameters>(),
                                   [this, &context](const AnyOf<Rules::ITriggerParameters>& parameters) {
                                       return IsValid(context, *parameters.template As<Parameters>());
                                   });
    }

    Need<Rules::IScenarioService> scenarioService;
    Need<Rules::IScenarioIndex> scenarioIndex;
    Need<Rules::ScenarioRegistry> scenarioRegistry;

    ORVANE_FIELDS(scenarioService, scenarioIndex, scenarioRegistry)
};

} // namespace Orvane::Client::Scenarios

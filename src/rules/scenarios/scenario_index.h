#pragma once

#include <span>
#include <vector>

#include "core/container/object_component.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/types/type_of.h"
#include "rules/scenarios/scenario_registry.h"

namespace Orvane::Rules {

// Judges one kind of condition.
class IScenarioCondition : public virtual Object {
public:
    virtual Type ParametersType() const = 0;
    virtual bool IsSatisfied(const AnyOf<IConditionParameters>& parameters) = 0;
};

// Does one kind of action.
class IScenarioAction : public virtual Object {
public:
    virtual Type ParametersType() const = 0;
    virtual void Execute(Core::ScenarioId scenarioId, const AnyOf<IActionParameters>& parameters) = 0;
};

// A condition is a plain object, built with what its constructor asks of the scene's group.
template <std::derived_from<IConditionParameters> Parameters>
class ScenarioConditionBase : public IScenarioCondition {
public:
    Type ParametersType() const final { return TypeOf<Parameters>(); }
    bool IsSatisfied(const AnyOf<IConditionParameters>& parameters) final {
        return IsSatisfied(*parameters.template As<Parameters>());
    }

protected:
    virtual bool IsSatisfied(const Parameters& parameters) = 0;
};

// An action is a component of the scene's group.
template <std::derived_from<IActionParameters> Parameters>
class ScenarioActionBase : public ObjectComponent, public IScenarioAction {
public:
    Type ParametersType() const final { return TypeOf<Parameters>(); }
    void Execute(Core::ScenarioId scenarioId, const AnyOf<IActionParameters>& parameters) final {
        Execute(scenarioId, *parameters.template As<Parameters>());
    }

protected:
    virtual void Execute(Core::ScenarioId scenarioId, const Parameters& parameters) = 0;
};

// One trigger of one scenario; the parameters are those of the configuration itself.
struct ScenarioTriggerEntry {
    Core::ScenarioId Id;
    AnyOf<ITriggerParameters> TriggerParameters;
};

// Which scenarios each kind of trigger starts, and which object judges or does each kind of condition and action, in
// the scope of one scene.
class IScenarioIndex : public virtual Object {
public:
    // Empty when no scenario uses the kind.
    virtual std::span<const ScenarioTriggerEntry> GetScenariosByTrigger(Type parametersType) const = 0;
    virtual IScenarioCondition* GetOrDefaultCondition(Type parametersType) const = 0;
    virtual IScenarioAction* GetOrDefaultAction(Type parametersType) const = 0;
};

// Built once, when every condition and action of the scope exists; it never changes.
class ScenarioIndex final : public IScenarioIndex {
public:
    ScenarioIndex(const std::vector<Ref<IScenarioCondition>>& conditionObjects,
                  const std::vector<Ref<IScenarioAction>>& actionObjects, Ref<ScenarioRegistry> registry);

    std::span<const ScenarioTriggerEntry> GetScenariosByTrigger(Type parametersType) const override;
    IScenarioCondition* GetOrDefaultCondition(Type parametersType) const override;
    IScenarioAction* GetOrDefaultAction(Type parametersType) const override;

private:
    OrderedMap<Type, Ref<IScenarioCondition>> conditions;
    OrderedMap<Type, Ref<IScenarioAction>> actions;
    OrderedMap<Type, std::vector<ScenarioTriggerEntry>> scenariosByTrigger;
    Ref<ScenarioRegistry> registry; // holds the parameters that the entries share
};

} // namespace Orvane::Rules

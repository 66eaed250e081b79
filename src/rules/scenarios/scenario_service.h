#pragma once

#include "rules/scenarios/scenario_index.h"

namespace Orvane::Rules {

// Judges the conditions of a scenario and runs its actions, with the objects of the scene's index.
class IScenarioService : public virtual Object {
public:
    // True for no conditions; false as soon as one kind has no object in this scope or does not hold.
    virtual bool AreConditionsSatisfied(const ScenarioConfig& config, const IScenarioIndex& index) = 0;
    // In order; a kind with no object in this scope is passed over. What an action throws ends the run.
    virtual void ExecuteActions(Core::ScenarioId scenarioId, const ScenarioConfig& config,
                                const IScenarioIndex& index) = 0;
};

class ScenarioService final : public IScenarioService {
public:
    bool AreConditionsSatisfied(const ScenarioConfig& config, const IScenarioIndex& index) override;
    void ExecuteActions(Core::ScenarioId scenarioId, const ScenarioConfig& config,
                        const IScenarioIndex& index) override;
};

} // namespace Orvane::Rules

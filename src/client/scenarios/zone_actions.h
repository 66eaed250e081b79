#pragma once

#include "rules/scenarios/action_parameters.h"
#include "rules/scenarios/scenario_index.h"
#include "rules/scenarios/scenario_scopes.h"

// The kinds of action that place quest zones and quest objects in the location, by asking its spawners.
namespace Orvane::Client::Scenarios {

class SpawnRoundZoneAction final : public Rules::ScenarioActionBase<Rules::SpawnRoundZoneParameters>,
                                   public Rules::ILocationScoped {
    void Execute(Core::ScenarioId, const Rules::SpawnRoundZoneParameters& parameters) override;
};

class DespawnZoneAction final : public Rules::ScenarioActionBase<Rules::DespawnZoneParameters>,
                                public Rules::ILocationScoped {
    void Execute(Core::ScenarioId, const Rules::DespawnZoneParameters& parameters) override;
};

class SpawnQuestObjectAction final : public Rules::ScenarioActionBase<Rules::SpawnQuestObjectParameters>,
                                     public Rules::ILocationScoped {
    void Execute(Core::ScenarioId, const Rules::SpawnQuestObjectParameters& parameters) override;
};

} // namespace Orvane::Client::Scenarios

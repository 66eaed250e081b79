#include "client/scenarios/scenario_actions.h"

#include "model/battle/spawn_requests.h"
#include "model/scenarios/scenario_object_requests.h"
#include "platform/base/log.h"

namespace Orvane::Client::Scenarios {

void NoneScenarioAction::Execute(Core::ScenarioId, const Rules::NoneActionParameters&) {
    Log::Info("None action executed");
}

void SpawnUnitAction::Execute(Core::ScenarioId scenarioId, const Rules::SpawnUnitParameters& parameters) {
    if (parameters.UnitId.Value == 0) {
        Log::Error("Cannot spawn unit with default UnitId");
        return;
    }
    Send(Model::SpawnUnitRequest{.UnitId = parameters.UnitId,
                                 .Position = parameters.Position,
                                 .EulerY = parameters.EulerY,
                                 .ScenarioId = scenarioId.Value});
}

void ScenarioChangeVisualAction::Execute(Core::ScenarioId, const Rules::ScenarioChangeVisualParameters& parameters) {
    store->Dispatch(State::ScenarioObjectVisualChangedEvent{.ObjectId = parameters.InstanceId,
                                                            .VisualType = parameters.State});
    Send(Model::ScenarioObjectChangeVisualRequestEvent::WithValue(parameters.InstanceId, parameters.State,
                                                                  parameters.PlayAnimation));
}

} // namespace Orvane::Client::Scenarios

/*
 * Carries out the zone and quest object actions by copying their configured parameters into
 * request events and sending them. Nothing is created or removed here, and the scenario's id is
 * ignored, so the requests do not tell which scenario asked.
 */
#include "client/scenarios/zone_actions.h"

#include "model/quests/quest_objects.h"

namespace Orvane::Client::Scenarios {

void SpawnRoundZoneAction::Execute(Core::ScenarioId, const Rules::SpawnRoundZoneParameters& parameters) {
    Send(Model::SpawnRoundZoneRequestEvent::WithParameters(
        {.Id = parameters.Id, .Position = parameters.Position, .Radius = parameters.Radius}));
}

// Names the zone by id alone, so the config must repeat the id that the zone was spawned with.
void DespawnZoneAction::Execute(Core::ScenarioId, const Rules::DespawnZoneParameters& parameters) {
    Send(Model::DespawnZoneRequestEvent::WithId(parameters.Id));
}

void SpawnQuestObjectAction::Execute(Core::ScenarioId, const Rules::SpawnQuestObjectParameters& parameters) {
    // Fields are copied one by one: a new parameter has no effect until it is added here too.
    Send(Model::SpawnQuestObjectRequest::WithParameters({.QuestObjectId = parameters.QuestObjectId,
                                                         .InteractionId = parameters.InteractionId,
                                                         .Position = parameters.Position,
                                                         .MarkerSize = parameters.MarkerSize,
                                                         .MarkerYOffset = parameters.MarkerYOffset,
                                                         .MarkerScale = parameters.MarkerScale}));
}

} // namespace Orvane::Client::Scenarios

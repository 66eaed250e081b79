/*
 * Carries out scenario actions by turning their parameters into store events and group requests.
 * What must be remembered is dispatched to the store, and what must happen in the scene or the
 * notification queue is sent to the group. Where an action does both, the dispatch comes first, so
 * that whoever handles the request can already find the new state.
 */
#include "client/scenarios/scenario_actions.h"

#include <limits>

#include "model/battle/spawn_requests.h"
#include "model/npcs/spawned_npcs_state.h"
#include "model/quests/collected_quest_item_notification.h"
#include "model/scenarios/quest_item_notification_state.h"
#include "model/scenarios/scenario_object_requests.h"
#include "platform/base/log.h"

namespace Orvane::Client::Scenarios {

void NoneScenarioAction::Execute(Core::ScenarioId, const Rules::NoneActionParameters&) {
    Log::Info("None action executed");
}

void SpawnUnitAction::Execute(Core::ScenarioId scenarioId, const Rules::SpawnUnitParameters& parameters) {
    // Zero is the value of an id that was not filled in; returning here keeps such a request from
    // being sent.
    if (parameters.UnitId.Value == 0) {
        Log::Error("Cannot spawn unit with default UnitId");
        return;
    }
    // The scenario's raw id travels with the request; the other actions here ignore theirs.
    Send(Model::SpawnUnitRequest{.UnitId = parameters.UnitId,
                                 .Position = parameters.Position,
                                 .EulerY = parameters.EulerY,
                                 .ScenarioId = scenarioId.Value});
}

void ScenarioChangeVisualAction::Execute(Core::ScenarioId, const Rules::ScenarioChangeVisualParameters& parameters) {
    store->Dispatch(
        State::ScenarioObjectVisualChangedEvent{.ObjectId = parameters.InstanceId, .VisualType = parameters.State});
    // PlayAnimation goes only with the request and is not part of the stored event, so an object
    // that starts later takes the look without animation.
    Send(Model::ScenarioObjectChangeVisualRequestEvent::WithValue(parameters.InstanceId, parameters.State,
                                                                  parameters.PlayAnimation));
}

void ShowCollectedQuestItemAction::Execute(Core::ScenarioId,
                                           const Rules::ShowCollectedQuestItemActionParameters& parameters) {
    // The pop-up reads its item once, as it opens. If the request went first, it could open
    // without an item and close on the next frame.
    store->Dispatch(Model::QuestItemCollectedTargetChangedEvent{.QuestItemId = parameters.QuestItemId});
    // One below the largest 32-bit value, 2147483646, which leaves a single number above it.
    Send(Model::ShowCollectedQuestItemNotification::WithValues(Rules::NotificationType::DiaryQuestItemCollected,
                                                               std::numeric_limits<std::int32_t>::max() - 1));
}

// No check is made here for a character placed already; running the action twice dispatches the
// event twice.
void SpawnNpcAction::Execute(Core::ScenarioId, const Rules::SpawnNpcActionParameters& parameters) {
    store->Dispatch(Model::NpcSpawnedEvent{
        .Parameters = {.NpcId = parameters.NpcId, .Position = parameters.Position, .EulerY = parameters.EulerY}});
}

} // namespace Orvane::Client::Scenarios

/*
 * Runs once, at Init: turns the tracked quest into a global map node and dispatches that node as
 * the selection. If no node can be derived, nothing is dispatched and the selection stays as it
 * was.
 */
#include "client/quests/quest_map_focus.h"

#include "model/global_map/global_map_markers.h"
#include "model/global_map/selection_state.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/quests/global_map_quest_target_utils.h"

namespace Orvane::Client::Quests {

void QuestTrackingGlobalMapFocusCameraController::Init() {
    const Core::QuestId quest = Model::QuestTrackingUtils::GetCurrentTrackingQuest(*questTrackingRuntimeState);
    if (quest.Value == 0) {
        return;
    }
    const Rules::QuestEntry& entry = questRegistry->Get(quest);
    Core::GlobalMapNodeId node;
    // The quest's own node wins and is written into `node`; location restrictions are read only
    // without one.
    if (!Rules::GlobalMapQuestTargetUtils::IsGlobalMapNodeRestrictedQuest(entry, node)) {
        Rules::LocationRestriction restriction;
        if (!Rules::QuestValidationUtils::IsLocationRestrictedQuest(entry, restriction)) {
            return;
        }
        // A single location id goes before the list. With LocationId 0 and LocationIds {4, 9}, the
        // node of location 4 is selected.
        if (restriction.LocationId.Value != 0) {
            node = globalMapProvider->GetGlobalMapNodeByLocationId(restriction.LocationId);
        } else if (!restriction.LocationIds.empty()) {
            node = globalMapProvider->GetGlobalMapNodeByLocationId(restriction.LocationIds.front());
        } else {
            return;
        }
    }
    store->Dispatch(Model::GlobalMapSelectionNodeChangedEvent{.SelectedNodeId = node});
}

} // namespace Orvane::Client::Quests

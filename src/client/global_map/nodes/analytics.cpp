/*
 * Turns two game events into analytics reports. Each handler stores its id in the fields, then
 * calls Report, which adds the group value and sends them.
 */
#include "client/global_map/nodes/analytics.h"

#include "client/match_flow/game_in_group_analytics_provider.h"

namespace Orvane::Client::GlobalMap {

void GlobalMapAnalyticsController::OnExitFinished(const Model::ExitFromLocationFinishedEvent&) {
    // The event's own data is not used: the destination has to be still present in the intent
    // state when the exit finishes.
    exitDestinationLocationId = locationExitIntentState->DestinationLocationId.Value;
    entityId = exitDestinationLocationId;
    Report("exit_to_global_map");
}

void GlobalMapAnalyticsController::OnSoloUnlocked(const State::NodeSoloModeUnlockedEvent& event) {
    locationNodeId = event.NodeId;
    entityId = locationNodeId.Value;
    Report("solo_unlocked");
}

void GlobalMapAnalyticsController::Report(std::string_view eventId) {
    // Read at sending time, so the report carries the current value.
    gameInGroup = gameInGroupAnalyticsProvider->GameInGroupValue();
    SendEvent("orvane_location_0", eventId, [this](Analytics::AnalyticsEventBuilder& builder) {
        builder.SetEntityId(entityId);
        builder.SetGameInGroup(gameInGroup);
    });
}

} // namespace Orvane::Client::GlobalMap

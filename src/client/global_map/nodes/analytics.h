/*
 * Declares the controller that reports exits and solo unlocks. Its handlers pass values to Report
 * through fields, not arguments, so the fields have to be set before the call.
 */
#pragma once

#include "client/analytics/analytics_controller_base.h"
#include "model/flow/location_exit_intent_state.h"
#include "model/match/location_requests.h"
#include "state/global_map/global_map_state.h"

namespace Orvane::Client::MatchFlow {
class GameInGroupAnalyticsProvider;
}

namespace Orvane::Client::GlobalMap {

// Reports the end of every exit from a location, and every node whose solo play opens.
class GlobalMapAnalyticsController final : public Analytics::AnalyticsControllerBase {
    void OnExitFinished(const Model::ExitFromLocationFinishedEvent&);
    void OnSoloUnlocked(const State::NodeSoloModeUnlockedEvent& event);
    // Sends whatever entityId holds at that moment; the handlers set it first.
    void Report(std::string_view eventId);

    Need<Model::LocationExitIntentState> locationExitIntentState;
    Need<MatchFlow::GameInGroupAnalyticsProvider> gameInGroupAnalyticsProvider;
    int exitDestinationLocationId = 0;
    Core::GlobalMapNodeId locationNodeId;
    // A location id for an exit but a node id for an unlock, so its meaning depends on the event
    // id.
    int entityId = 0;
    int gameInGroup = 0;

    ORVANE_FIELDS(locationExitIntentState, gameInGroupAnalyticsProvider)
    ORVANE_HANDLERS(OnExitFinished, OnSoloUnlocked)
};

} // namespace Orvane::Client::GlobalMap

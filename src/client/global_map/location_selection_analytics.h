#pragma once

#include "client/analytics/analytics_controller_base.h"
#include "model/global_map/selection_state.h"
#include "rules/global_map/node_registry.h"
#include "state/global_map/global_map_state.h"

namespace Orvane::Client::GlobalMap {

// Reports every location that the player selects on the global map, at the rank it would be played.
class LocationSelectionAnalyticsController final : public Analytics::AnalyticsControllerBase {
    void OnLocationInfo(const StateChanged<Model::GlobalMapSelectionState>& change);
    void SetSelectedLocationInfo(Core::GlobalMapNodeId nodeId);

    Need<State::GlobalMapState> globalMapState;
    Need<Model::GlobalMapSelectionState> globalMapSelectionState;
    Need<Rules::GlobalMapNodeRegistry> globalMapNodeRegistry;

    ORVANE_FIELDS(globalMapState, globalMapSelectionState, globalMapNodeRegistry)
    ORVANE_HANDLERS(OnLocationInfo)
};

} // namespace Orvane::Client::GlobalMap

/*
 * Reports the location behind a newly selected map node. The selection handler drops an empty
 * selection, then the second method turns the node and its selected rank into a location id and
 * sends it.
 */
#include "client/global_map/location_selection_analytics.h"

namespace Orvane::Client::GlobalMap {

void LocationSelectionAnalyticsController::OnLocationInfo(const StateChanged<Model::GlobalMapSelectionState>& change) {
    const Core::GlobalMapNodeId nodeId = change.State->SelectedNodeId;
    // Id 0 stands for no selection, so clearing it sends nothing.
    if (nodeId.Value != 0) {
        SetSelectedLocationInfo(nodeId);
    }
}

void LocationSelectionAnalyticsController::SetSelectedLocationInfo(Core::GlobalMapNodeId nodeId) {
    // The rank comes first: one node can lead to different locations at different ranks.
    const std::uint16_t rank = globalMapNodeDataProvider->GetSelectedRank(nodeId);
    const Core::LocationId locationId = globalMapNodeRegistry->Get(nodeId).LocationByRank.GetByRank(rank);
    SendEvent("orvane_location_info", "location_info_selected",
              [locationId](Analytics::AnalyticsEventBuilder& builder) {
                  builder.SetCustom("selected_location_id", locationId.Value);
              });
}

} // namespace Orvane::Client::GlobalMap

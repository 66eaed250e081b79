#include "client/global_map/ranks/node_rank_analytics.h"

namespace Orvane::Client::GlobalMap {

void GlobalMapNodeRankAnalyticsController::OnRankChanged(const Model::GlobalMapNodeRankChange& change) {
    nodeId = change.NodeId;
    nodeRank = change.Rank;
    // The key of the node ends with a blank, as the reports read it.
    SendEvent("orvane_location_2", "location_rank_upgrade", [this](Analytics::AnalyticsEventBuilder& builder) {
        builder.SetCustom("global_map_node_id ", nodeId.Value);
        builder.SetCustom("global_map_node_rank", static_cast<int>(nodeRank));
    });
}

} // namespace Orvane::Client::GlobalMap

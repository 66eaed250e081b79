#pragma once

#include "client/analytics/analytics_controller_base.h"
#include "model/flow/flow_events.h"
#include "model/global_map/node_rank_change.h"

namespace Orvane::Client::GlobalMap {

// Reports every change of a node's rank, a step down as well, under one event name.
class GlobalMapNodeRankAnalyticsController final : public Analytics::AnalyticsControllerBase {
    void OnRankChanged(const Model::GlobalMapNodeRankChange& change);

    Need<Model::LoadCompleted> loadCompleted;
    Core::GlobalMapNodeId nodeId;
    std::uint16_t nodeRank = 0;

    ORVANE_FIELDS(loadCompleted)
    ORVANE_HANDLERS(OnRankChanged)
};

} // namespace Orvane::Client::GlobalMap

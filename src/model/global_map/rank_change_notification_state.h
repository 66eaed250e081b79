#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"

namespace Orvane::Model {

// The node whose new rank the rank-changed notification shows.
struct GlobalMapLocationRankChangeNotificationState final : IMutableState {
    Core::GlobalMapNodeId NodeId;

    ORVANE_FIELDS(NodeId)
};

struct GlobalMapLocationRankChangeNotificationNodeChangedEvent
    : EventSource<GlobalMapLocationRankChangeNotificationState> {
    Core::GlobalMapNodeId NodeId;

    void ApplyTo(GlobalMapLocationRankChangeNotificationState& state) const { state.NodeId = NodeId; }
};

} // namespace Orvane::Model

#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::Model {

struct GlobalMapSelectionState final : IMutableState, IPrefsState {
    // The node that the location panel shows, or 0. Not listed, so that a restart forgets it.
    Core::GlobalMapNodeId SelectedNodeId;
    OrderedMap<Core::GlobalMapNodeId, std::uint16_t> GlobalMapNodeToSelectedRank;

    ORVANE_FIELDS(GlobalMapNodeToSelectedRank)
};

struct GlobalMapSelectionNodeChangedEvent : EventSource<GlobalMapSelectionState> {
    Core::GlobalMapNodeId SelectedNodeId;

    void ApplyTo(GlobalMapSelectionState& state) const { state.SelectedNodeId = SelectedNodeId; }
};

struct GlobalMapSelectionRankChangedEvent : EventSource<GlobalMapSelectionState> {
    Core::GlobalMapNodeId NodeId;
    std::uint16_t Rank = 0;

    void ApplyTo(GlobalMapSelectionState& state) const { state.GlobalMapNodeToSelectedRank[NodeId] = Rank; }
};

} // namespace Orvane::Model

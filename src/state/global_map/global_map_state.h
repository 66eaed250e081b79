/*
 * Holds what a player's global map remembers: the state of its nodes and how often locations were
 * visited. Events carry the changes, and their ApplyTo writes them into GlobalMapState. The node
 * events set values outright, so applying one twice in a row gives the same result as once. A
 * visit event adds to counters, so applying it twice counts two visits.
 */
#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::State {

// The defaults matter, since an entry can be made by an event that sets a single field: a node
// first named by NodeRankChangedEvent is disabled and not locked, with its fog still on.
struct NodeState {
    bool IsEnabled = false;
    bool IsLocked = false;
    bool IsSoloModeLocked = false; // only the backend sets it
    int ActivityPointsRewardIndex = 0;
    bool IsFogDisabled = false;
    std::uint16_t Rank = 0;

    ORVANE_FIELDS(IsEnabled, IsLocked, IsSoloModeLocked, ActivityPointsRewardIndex, IsFogDisabled, Rank)

    bool operator==(const NodeState&) const = default;
    std::string ToString() const;
};

// A node gets its entry from the first event that names it.
struct GlobalMapState final : IStoredState {
    OrderedMap<Core::GlobalMapNodeId, NodeState> NodeStates;
    OrderedMap<Core::LocationId, int> LocationToVisitCount;
    // Keyed by tier alone, so visits to different locations of one tier share a counter.
    OrderedMap<std::uint16_t, int> LocationTierToVisitCount;

    ORVANE_FIELDS(NodeStates, LocationToVisitCount, LocationTierToVisitCount)
};

struct GlobalMapLocationVisitedEvent : StoredEventSource<GlobalMapState> {
    Core::LocationId LocationId;
    std::uint16_t CurrentLocationTier = 0;

    ORVANE_FIELDS(LocationId, CurrentLocationTier)

    void ApplyTo(GlobalMapState& state) const {
        ++state.LocationToVisitCount[LocationId];
        // From empty counters, one visit each to two locations of tier 2 leaves 1 for each
        // location and 2 for the tier.
        ++state.LocationTierToVisitCount[CurrentLocationTier];
    }
};

struct NodeInitEvent : StoredEventSource<GlobalMapState> {
    Core::GlobalMapNodeId NodeId;
    std::uint16_t StartRank = 0;
    bool IsLocked = false;
    bool IsEnabled = false;
    bool IsFogDisabled = false;

    ORVANE_FIELDS(NodeId, StartRank, IsLocked, IsEnabled, IsFogDisabled)

    void ApplyTo(GlobalMapState& state) const {
        // On a node that has an entry already, IsSoloModeLocked and ActivityPointsRewardIndex keep
        // their values; the four fields below are overwritten.
        NodeState& node = state.NodeStates[NodeId];
        node.Rank = StartRank;
        node.IsLocked = IsLocked;
        node.IsEnabled = IsEnabled;
        node.IsFogDisabled = IsFogDisabled;
    }
};

struct NodeEnabledEvent : StoredEventSource<GlobalMapState> {
    Core::GlobalMapNodeId NodeId;

    ORVANE_FIELDS(NodeId)

    void ApplyTo(GlobalMapState& state) const { state.NodeStates[NodeId].IsEnabled = true; }
};

// Of the events here, only NodeInitEvent can lock the node again. The same goes for disabling a
// node or bringing back its fog.
struct NodeUnlockedEvent : StoredEventSource<GlobalMapState> {
    Core::GlobalMapNodeId NodeId;

    ORVANE_FIELDS(NodeId)

    void ApplyTo(GlobalMapState& state) const { state.NodeStates[NodeId].IsLocked = false; }
};

// Independent of NodeUnlockedEvent: each clears its own flag, so a node can be unlocked and still
// have solo mode locked.
struct NodeSoloModeUnlockedEvent : StoredEventSource<GlobalMapState> {
    Core::GlobalMapNodeId NodeId;

    ORVANE_FIELDS(NodeId)

    void ApplyTo(GlobalMapState& state) const { state.NodeStates[NodeId].IsSoloModeLocked = false; }
};

struct NodeRewardVariantIndexChangedEvent : StoredEventSource<GlobalMapState> {
    Core::GlobalMapNodeId NodeId;
    // Replaces the index stored as ActivityPointsRewardIndex; it is not a step added to it.
    int RewardVariantIndex = 0;

    ORVANE_FIELDS(NodeId, RewardVariantIndex)

    void ApplyTo(GlobalMapState& state) const {
        state.NodeStates[NodeId].ActivityPointsRewardIndex = RewardVariantIndex;
    }
};

// Gives every node that the map shows an entry, the empty one where the state has none, so that whoever reads a
// shown node finds it; also after the state was replaced. The backend has no part in it.
struct NodeStatesShownEvent : EventSource<GlobalMapState> {
    std::vector<Core::GlobalMapNodeId> NodeIds;

    void ApplyTo(GlobalMapState& state) const {
        for (const Core::GlobalMapNodeId id : NodeIds) {
            // An existing entry stays as it is, so showing the map again resets no node.
            state.NodeStates.GetOrCreate(id);
        }
    }
};

struct NodeFogDisabledEvent : StoredEventSource<GlobalMapState> {
    Core::GlobalMapNodeId NodeId;

    ORVANE_FIELDS(NodeId)

    void ApplyTo(GlobalMapState& state) const { state.NodeStates[NodeId].IsFogDisabled = true; }
};

struct NodeRankChangedEvent : StoredEventSource<GlobalMapState> {
    Core::GlobalMapNodeId NodeId;
    // The new rank itself, not a difference: rank 3 followed by an event with 5 gives 5.
    std::uint16_t Rank = 0;

    ORVANE_FIELDS(NodeId, Rank)

    void ApplyTo(GlobalMapState& state) const { state.NodeStates[NodeId].Rank = Rank; }
};

} // namespace Orvane::State

#pragma once

#include "model/reputation/restrictions_provider_interface.h"
#include "rules/global_map/global_map_provider.h"
#include "state/global_map/global_map_state.h"

namespace Orvane::Model::GlobalMapNodeUtils {

// The tier at which the player finds the node that holds the location; 0 for a location on no node.
inline std::uint8_t GetNodeTier(const Rules::GlobalMapProvider& provider, Core::LocationId location,
                                const IReputationRestrictionsProvider& restrictions) {
    const auto node = provider.TryGetGlobalMapNodeByLocationId(location);
    return node ? restrictions.GetNodeTier(*node) : 0;
}

// Whether the player may enter the node now: it is revealed, and unlocked or unlockable by the reputation it needs.
inline bool IsNodeAvailable(Core::GlobalMapNodeId node,
                            const OrderedMap<Core::GlobalMapNodeId, Rules::ReputationRestriction>& nodeToRestriction,
                            const State::GlobalMapState& state, const Rules::IReputationRestrictionService& service) {
    const State::NodeState* nodeState = state.NodeStates.Find(node);
    if (!nodeState || !nodeState->IsEnabled) {
        return false;
    }
    if (!nodeState->IsLocked) {
        return true;
    }
    const Rules::ReputationRestriction* restriction = nodeToRestriction.Find(node);
    return !restriction || service.IsEnoughReputation(restriction->RestrictionId, restriction->ReputationLevel);
}

inline bool IsNodeAvailable(Core::GlobalMapNodeId node, const IReputationRestrictionsProvider& restrictions,
                            const State::GlobalMapState& state) {
    return IsNodeAvailable(node, restrictions.GlobalMapNodeRestrictions(), state, restrictions.RestrictionService());
}

} // namespace Orvane::Model::GlobalMapNodeUtils

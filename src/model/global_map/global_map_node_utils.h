#pragma once

#include "model/reputation/restrictions_provider_interface.h"
#include "rules/global_map/global_map_provider.h"

namespace Orvane::Model::GlobalMapNodeUtils {

// The tier at which the player finds the node that holds the location; 0 for a location on no node.
inline std::uint8_t GetNodeTier(const Rules::GlobalMapProvider& provider, Core::LocationId location,
                                const IReputationRestrictionsProvider& restrictions) {
    const auto node = provider.TryGetGlobalMapNodeByLocationId(location);
    return node ? restrictions.GetNodeTier(*node) : 0;
}

} // namespace Orvane::Model::GlobalMapNodeUtils

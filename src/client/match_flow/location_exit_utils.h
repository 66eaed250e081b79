#pragma once

#include "core/ids/ids.h"
#include "model/flow/location_exit_intent_state.h"
#include "rules/global_map/node_registry.h"
#include "rules/locations/location_registry.h"

namespace Orvane::Client::MatchFlow::LocationExitUtils {

inline bool IsDestinationGlobalMap(const Model::LocationExitIntentState& state) {
    return state.DestinationLocationId.Value == 0;
}

// The home location of the first enabled node of the map that leads to one; 0 when none does.
Core::LocationId GetHomeLocationId(const Rules::GlobalMapNodeRegistry& globalMapNodeRegistry,
                                   const Rules::LocationRegistry& locationRegistry);

} // namespace Orvane::Client::MatchFlow::LocationExitUtils

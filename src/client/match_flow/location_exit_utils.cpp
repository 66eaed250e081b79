/*
 * Finds the home location by walking the map nodes in registry order, skipping disabled ones, and
 * testing the locations each node holds for its ranks.
 */
#include "client/match_flow/location_exit_utils.h"

namespace Orvane::Client::MatchFlow::LocationExitUtils {

Core::LocationId GetHomeLocationId(const Rules::GlobalMapNodeRegistry& globalMapNodeRegistry,
                                   const Rules::LocationRegistry& locationRegistry) {
    for (const auto& [nodeId, node] : globalMapNodeRegistry) {
        if (!node.IsEnabled) {
            continue;
        }
        Core::LocationId home;
        // The set drops repeats, so a location that serves several ranks is tested once.
        for (const Core::LocationId location : node.LocationByRank.ToHashSet()) {
            const Rules::LocationEntry* entry = locationRegistry.TryGet(location);
            if (entry && Rules::IsHome(*entry)) {
                home = location;
            }
        }
        if (home.Value != 0) {
            return home;
        }
    }
    return {};
}

} // namespace Orvane::Client::MatchFlow::LocationExitUtils

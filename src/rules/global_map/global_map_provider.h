#pragma once

#include "core/container/data.h"
#include "platform/base/collections/ordered_map.h"
#include "rules/global_map/node_registry.h"

namespace Orvane::Rules {

struct MazeBiomLocationsRegistry;
struct MazeRegistry;

// Which node of the global map each location belongs to.
class GlobalMapProvider final : public Data {
public:
    // Throws ArgumentException for a location that two nodes claim.
    GlobalMapProvider(Ref<GlobalMapNodeRegistry> nodes, Ref<MazeRegistry> maze, Ref<MazeBiomLocationsRegistry> bioms);

    std::optional<Core::GlobalMapNodeId> TryGetGlobalMapNodeByLocationId(Core::LocationId locationId) const;
    // Throws KeyNotFoundException.
    Core::GlobalMapNodeId GetGlobalMapNodeByLocationId(Core::LocationId locationId) const;
    // The locations of the maze are not among those of its node.
    std::span<const Core::LocationId> GetLocationIdsByGlobalMapNode(Core::GlobalMapNodeId nodeId) const;
    bool IsMazeLocation(Core::LocationId locationId) const { return mazeLocationIds.Contains(locationId); }
    // The highest rank up to the opened one at which the node leads to the location; 0 when there is none.
    std::uint16_t GetSelectedLocationRank(Core::GlobalMapNodeId nodeId, Core::LocationId locationId,
                                          std::uint16_t openedRank) const;

    const OrderedMap<Core::LocationId, Core::GlobalMapNodeId>& LocationsToNodes() const { return locationsToNodes; }
    const OrderedMap<Core::GlobalMapNodeId, std::vector<Core::LocationId>>& NodeToLocationIds() const {
        return nodeToLocationIds;
    }
    const OrderedSet<Core::LocationId>& MazeLocationIds() const { return mazeLocationIds; }

private:
    void AddLocationToMap(Core::LocationId locationId, Core::GlobalMapNodeId nodeId);

    Ref<GlobalMapNodeRegistry> nodeRegistry;
    OrderedMap<Core::LocationId, Core::GlobalMapNodeId> locationsToNodes;
    OrderedMap<Core::GlobalMapNodeId, std::vector<Core::LocationId>> nodeToLocationIds;
    OrderedSet<Core::LocationId> mazeLocationIds;
};

} // namespace Orvane::Rules

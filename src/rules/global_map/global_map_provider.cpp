/*
 * Builds a two-way index between global map nodes and locations, once, in the constructor; the
 * lookups only read it. Ordinary nodes fill both directions, while maze locations go into their
 * own set and the location-to-node map. Rank queries bypass the index and read the node registry.
 */
#include "rules/global_map/global_map_provider.h"

#include "platform/base/exception.h"
#include "rules/maze/maze_registry.h"

namespace Orvane::Rules {

GlobalMapProvider::GlobalMapProvider(Ref<GlobalMapNodeRegistry> nodes, Ref<MazeRegistry> maze,
                                     Ref<MazeBiomLocationsRegistry> bioms)
    : nodeRegistry(std::move(nodes)) {
    for (const auto& [nodeId, node] : *nodeRegistry) {
        if (node.AlwaysDisabled) {
            continue;
        }
        // A location usually spans several ranks of a node; the set yields it once, or the second
        // add would throw. Its order need not follow rank.
        for (const Core::LocationId locationId : node.LocationByRank.ToHashSet()) {
            // Many nodes may hold LocationNone, which would count as a duplicate.
            if (locationId != LocationNone) {
                nodeToLocationIds[nodeId].push_back(locationId);
                AddLocationToMap(locationId, nodeId);
            }
        }
    }

    const Core::GlobalMapNodeId mazeNodeId = maze->GetSingleton().GlobalMapNodeId;
    for (const auto& [biomId, biom] : *bioms) {
        mazeLocationIds.AddRange(biom.GetLocationIds());
    }
    // A location shared by bioms is mapped once, but one that an ordinary node already claims
    // throws.
    for (const Core::LocationId locationId : mazeLocationIds) {
        AddLocationToMap(locationId, mazeNodeId);
    }
}

std::optional<Core::GlobalMapNodeId>
GlobalMapProvider::TryGetGlobalMapNodeByLocationId(Core::LocationId locationId) const {
    const Core::GlobalMapNodeId* nodeId = locationsToNodes.Find(locationId);
    return nodeId ? std::optional(*nodeId) : std::nullopt;
}

Core::GlobalMapNodeId GlobalMapProvider::GetGlobalMapNodeByLocationId(Core::LocationId locationId) const {
    return locationsToNodes.At(locationId);
}

std::span<const Core::LocationId> GlobalMapProvider::GetLocationIdsByGlobalMapNode(Core::GlobalMapNodeId nodeId) const {
    const auto* locationIds = nodeToLocationIds.Find(nodeId);
    return locationIds ? *locationIds : std::span<const Core::LocationId>();
}

std::uint16_t GlobalMapProvider::GetSelectedLocationRank(Core::GlobalMapNodeId nodeId, Core::LocationId locationId,
                                                         std::uint16_t openedRank) const {
    const LocationByRank& locations = nodeRegistry->Get(nodeId).LocationByRank;
    std::uint16_t rank = openedRank;
    // Opened rank 5 with the location at ranks 1 to 3 steps 5, 4, 3 and returns 3. Testing for 0
    // first keeps the unsigned rank from wrapping.
    while (rank > 0 && locations.GetByRank(rank) != locationId) {
        --rank;
    }
    return rank;
}

void GlobalMapProvider::AddLocationToMap(Core::LocationId locationId, Core::GlobalMapNodeId nodeId) {
    if (!locationsToNodes.TryAdd(locationId, nodeId)) {
        throw ArgumentException("Duplicate {0} in {1}", locationId, nodeId);
    }
}

} // namespace Orvane::Rules

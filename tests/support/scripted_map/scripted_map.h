/*
 * Answers the map and maze queries with constants, whatever node or location is asked about,
 * except that IsMazeLocation compares the id with the one given at construction.
 */
#pragma once

#include "rules/global_map/node_data.h"
#include "rules/maze/maze_locations_provider.h"

namespace Orvane::Testing {

// A global map on which every node is at tier 2 with rank 3 selected.
class ScriptedMap final : public Rules::IGlobalMapNodeDataProvider, public Rules::IMazeLocationsService {
public:
    // Without an argument the stored id is the default one, so a default LocationId then counts as
    // the maze.
    explicit ScriptedMap(Core::LocationId mazeLocation = {}) : mazeLocation(mazeLocation) {}

    Rules::GlobalMapNodeData GetGlobalMapNodeData(Core::GlobalMapNodeId) const override {
        return {.CurrentTier = 2, .SelectedRank = 3};
    }
    // Tier first, then rank. These repeat the values of GetGlobalMapNodeData and GetSelectedRank,
    // so a change to one belongs in all three.
    std::pair<std::uint8_t, std::uint16_t> GetOpenedLocationTierAndRank(Core::GlobalMapNodeId) const override {
        return {2, 3};
    }
    std::uint16_t GetSelectedRank(Core::LocationId) const override { return 3; }
    bool IsMazeLocation(Core::LocationId id) const override { return id == mazeLocation; }
    Rules::MazeStage GetLocationStage(Core::LocationId) const override { return {}; }

private:
    Core::LocationId mazeLocation;
};

} // namespace Orvane::Testing

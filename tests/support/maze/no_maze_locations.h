/*
 * Answers each question about the maze from three public containers that start empty, so a test
 * can fill them.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "rules/maze/maze_locations_provider.h"

namespace Orvane::Testing {

// A maze without biomes of its own yet: no floor has stages.
struct NoMazeLocations final : Rules::IMazeLocationsProvider {
    // The getters return references into this object, so it has to outlive their use.
    const LocationSet& AllLocations() const override { return locations; }
    const OrderedMap<Rules::MazeStage, LocationSet>& StageToLocations() const override { return stages; }
    const std::vector<Rules::MazeFloorParameters>& FloorLocationsData() const override { return floors; }
    Task<> InitializeAsync() override { co_return; }
    // Stays empty for any floor, even after the containers are filled.
    std::vector<Core::LocationId> GetLocations(std::uint16_t) override { return {}; }

    LocationSet locations;
    OrderedMap<Rules::MazeStage, LocationSet> stages;
    std::vector<Rules::MazeFloorParameters> floors;
};

} // namespace Orvane::Testing

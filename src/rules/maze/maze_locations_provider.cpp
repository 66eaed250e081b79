/*
 * Builds the maze's location tables from two config registries and picks a random location per
 * stage for a floor. InitializeAsync loads the registries and hands them to BuildTables, which
 * fills the tables that GetLocations and MazeLocationsService then read. The service answers from
 * the tables of all floors together, whatever floor is being played.
 */
#include "rules/maze/maze_locations_provider.h"

#include "platform/base/collections/list.h"
#include "platform/base/collections/sort.h"

namespace Orvane::Rules {

Task<> MazeLocationsProvider::InitializeAsync() {
    const Ref<MazeRegistry> maze = co_await mazeProvider->GetRegistryAsync();
    const Ref<MazeBiomLocationsRegistry> bioms = co_await biomsProvider->GetRegistryAsync();
    BuildTables(maze->GetSingleton().FloorToBioms, *bioms);
}

void MazeLocationsProvider::BuildTables(std::vector<MazeBiomToFloorIndex> rows,
                                        const MazeBiomLocationsRegistry& bioms) {
    allLocations = {};
    // All three keys must be there before AddLocations runs, since it looks them up with At.
    stageToLocations = {{MazeStage::Small, {}}, {MazeStage::Medium, {}}, {MazeStage::Big, {}}};
    floorLocationsData.clear();

    // The sets only grow from row to row, so the rows must go from the lowest floor up, or a low
    // floor would list biomes that open later.
    StableSortBy(rows, &MazeBiomToFloorIndex::FloorIndex);
    OrderedSet<Core::MazeBiomId> openBioms;
    for (const MazeBiomToFloorIndex& row : rows) {
        for (const Core::MazeBiomId biomId : row.Bioms) {
            AddLocations(bioms.Get(biomId));
            openBioms.Add(biomId);
        }
        // Copies what is open so far: biome A at floor 0 and B at floor 5 give {A}, then {A, B}.
        MazeFloorParameters& floor = floorLocationsData.emplace_back(row.FloorIndex, openBioms.ToList());
        for (const auto& [stage, locations] : stageToLocations) {
            floor.StagedLocations.Add(stage, locations.ToList());
        }
    }
}

void MazeLocationsProvider::AddLocations(const MazeBiomLocationsEntry& biom) {
    stageToLocations.At(MazeStage::Small).Add(biom.SmallLocationId);
    stageToLocations.At(MazeStage::Medium).Add(biom.MediumLocationId);
    stageToLocations.At(MazeStage::Big).Add(biom.BigLocationId);
    allLocations.AddRange(biom.GetLocationIds());
}

std::vector<Core::LocationId> MazeLocationsProvider::GetLocations(std::uint16_t floorIndex) {
    // Searching from the back finds the highest row at or below the floor: with rows at 0, 5 and
    // 10, floor 7 takes row 5.
    const auto floor = std::find_if(floorLocationsData.rbegin(), floorLocationsData.rend(),
                                    [&](const auto& row) { return row.MinFloorIndex <= floorIndex; });
    // Once a biome is open, every stage has a location, so the pick below does not draw from an
    // empty list.
    if (floor == floorLocationsData.rend() || floor->BiomIds.empty()) {
        return {};
    }
    std::vector<Core::LocationId> picked;
    for (const auto& [stage, locations] : floor->StagedLocations) {
        picked.push_back(At(locations, random.Next(CountOf(locations))));
    }
    return picked;
}

bool MazeLocationsService::IsMazeLocation(Core::LocationId locationId) const {
    return provider->AllLocations().Contains(locationId);
}

MazeStage MazeLocationsService::GetLocationStage(Core::LocationId locationId) const {
    for (const auto& [stage, locations] : provider->StageToLocations()) {
        if (locations.Contains(locationId)) {
            return stage;
        }
    }
    return MazeStage::None;
}

} // namespace Orvane::Rules

#pragma once

#include "platform/base/collections/ordered_map.h"
#include "platform/base/collections/ordered_set.h"
#include "platform/base/random/random.h"
#include "rules/maze/config_registry_provider.h"
#include "rules/maze/maze_registry.h"
#include "rules/maze/maze_stage.h"

namespace Orvane::Rules {

// Everything that is open from one floor on, with what opened below it.
struct MazeFloorParameters {
    std::uint16_t MinFloorIndex = 0;
    std::vector<Core::MazeBiomId> BiomIds;
    OrderedMap<MazeStage, std::vector<Core::LocationId>> StagedLocations;
};

// Which locations make up the maze. The tables are empty until InitializeAsync has completed.
class IMazeLocationsProvider : public virtual Object {
public:
    using LocationSet = OrderedSet<Core::LocationId>;

    virtual const LocationSet& AllLocations() const = 0;
    virtual const OrderedMap<MazeStage, LocationSet>& StageToLocations() const = 0;
    // From the lowest floor up.
    virtual const std::vector<MazeFloorParameters>& FloorLocationsData() const = 0;

    virtual Task<> InitializeAsync() = 0;

    // A random location for each stage; none for a floor on which no biome is open.
    virtual std::vector<Core::LocationId> GetLocations(std::uint16_t floorIndex) = 0;
};

class MazeLocationsProvider final : public IMazeLocationsProvider {
public:
    MazeLocationsProvider(Ref<IConfigRegistryProvider<MazeRegistry>> mazeProvider,
                          Ref<IConfigRegistryProvider<MazeBiomLocationsRegistry>> biomsProvider)
        : mazeProvider(std::move(mazeProvider)), biomsProvider(std::move(biomsProvider)) {}

    const LocationSet& AllLocations() const override { return allLocations; }
    const OrderedMap<MazeStage, LocationSet>& StageToLocations() const override { return stageToLocations; }
    const std::vector<MazeFloorParameters>& FloorLocationsData() const override { return floorLocationsData; }

    Task<> InitializeAsync() override;
    std::vector<Core::LocationId> GetLocations(std::uint16_t floorIndex) override;

private:
    void BuildTables(std::vector<MazeBiomToFloorIndex> rows, const MazeBiomLocationsRegistry& bioms);
    void AddLocations(const MazeBiomLocationsEntry& biom);

    Ref<IConfigRegistryProvider<MazeRegistry>> mazeProvider;
    Ref<IConfigRegistryProvider<MazeBiomLocationsRegistry>> biomsProvider;
    LocationSet allLocations;
    OrderedMap<MazeStage, LocationSet> stageToLocations;
    std::vector<MazeFloorParameters> floorLocationsData;
    Random random;
};

class IMazeLocationsService : public virtual Object {
public:
    virtual bool IsMazeLocation(Core::LocationId locationId) const = 0;
    // The earliest stage that it can be; None outside the maze.
    virtual MazeStage GetLocationStage(Core::LocationId locationId) const = 0;
};

class MazeLocationsService final : public IMazeLocationsService {
public:
    explicit MazeLocationsService(Ref<IMazeLocationsProvider> provider) : provider(std::move(provider)) {}

    bool IsMazeLocation(Core::LocationId locationId) const override;
    MazeStage GetLocationStage(Core::LocationId locationId) const override;

private:
    Ref<IMazeLocationsProvider> provider;
};

} // namespace Orvane::Rules

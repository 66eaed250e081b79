#pragma once

#include "core/container/activator.h"
#include "core/store/store.h"
#include "rules/maze/maze_locations_provider.h"
#include "services/grpc/cluster_connector.h"

namespace Orvane::Client::Maze {

// Sets up the states and the services of the maze.
class MazePackageActivator final : public IDependencyActivator {
public:
    // Also loads the configuration package.
    static void Install(DependencyTree& tree);

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Need<IStore> store;
    Need<Services::AnonymousConnector> connector;
    ORVANE_FIELDS(store, connector)
};

// Holds the start-up until the tables of the maze's locations are built.
class MazeLocationProviderActivator final : public IDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree&, CancellationTokenSource) override { return locations->InitializeAsync(); }

private:
    Need<Rules::IMazeLocationsProvider> locations;
    ORVANE_FIELDS(locations)
};

} // namespace Orvane::Client::Maze

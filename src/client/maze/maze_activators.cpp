#include "client/maze/maze_activators.h"

#include "configuration/packages/config_activators.h"
#include "model/maze/maze_ability_state.h"
#include "model/maze/maze_runtime_state.h"
#include "services/rooms/room_services_grpc.h"

namespace Orvane::Client::Maze {

void MazePackageActivator::Install(DependencyTree& tree) {
    tree.Register<Configuration::LoadConfigsActivator>("maze");
    tree.Register<Rules::ConfigRegistryProvider<Rules::MazeRegistry>>();
    tree.Register<Rules::ConfigRegistryProvider<Rules::MazeBiomLocationsRegistry>>();
    tree.Register<MazePackageActivator>();
}

Task<> MazePackageActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    store->Dispatch(InitializeState::Of<Model::MazeAbilityState>());
    store->Dispatch(InitializeState::Of<Model::MazeRuntimeState>());
    tree.Register<Rules::MazeLocationsProvider>();
    tree.Register<Rules::MazeLocationsService>();
    if (!connector->IsLocalPlay()) {
        tree.Register<Services::MazeRoomsMatchmakingServiceGrpc>();
    }
    return {};
}

} // namespace Orvane::Client::Maze

/*
 * Wires the maze into the dependency tree in two steps. Install registers the configuration, the
 * registries and the activator itself; ActivateAsync then creates the maze states and registers
 * the services. The connector decides between embedded services for local play and gRPC ones for
 * online play.
 */
#include "client/maze/maze_activators.h"

#include "client/maze/client_maze_reward_services.h"
#include "client/maze/maze_abilities_roll_service.h"
#include "client/maze/maze_entrance_controllers.h"
#include "configuration/core/item_registry.h"
#include "configuration/packages/config_activators.h"
#include "core/time/time_provider_interface.h"
#include "model/goods_packs/client_goods_pack_service_interface.h"
#include "model/maze/maze_ability_state.h"
#include "model/maze/maze_runtime_state.h"
#include "platform/scene/scene_object.h"
#include "relay/codecs/codec_registry.h"
#include "rules/goods_packs/unpacking_service.h"
#include "rules/items/player_containers.h"
#include "rules/maze/maze_rewards_service.h"
#include "services/maze/maze_reward_apis.h"
#include "services/rooms/room_services_grpc.h"

namespace Orvane::Client::Maze {

// Being static, this step has no store or connector to use, so whatever depends on them waits for
// ActivateAsync.
void MazePackageActivator::Install(DependencyTree& tree) {
    tree.Register<Configuration::LoadConfigsActivator>("maze");
    tree.Register<Rules::ConfigRegistryProvider<Rules::MazeRegistry>>();
    tree.Register<Rules::ConfigRegistryProvider<Rules::MazeBiomLocationsRegistry>>();
    tree.Register<MazePackageActivator>();
}

// The entrance controllers are components of the group's own object, and their runs last no longer than it.
Task<> MazePackageActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    // The three states are initialized before the maze services below are registered.
    store->Dispatch(InitializeState::Of<Model::MazeAbilityState>());
    store->Dispatch(InitializeState::Of<Model::MazeRuntimeState>());
    store->Dispatch(InitializeState::Of<Model::MazeTowerShownState>());
    tree.Register<Rules::MazeLocationsProvider>();
    tree.Register<Rules::MazeLocationsService>();
    tree.Register<Rules::MazeRewardsService>();
    tree.Register<MazeAbilitiesRollService>();
    tree.Register<ClientMazeSeasonRewardService>();
    SceneObject& owner = tree.TargetGroup().Owner();
    // Both branches supply an entrance controller and a season reward API, so a change to one
    // usually needs its counterpart in the other. Matchmaking is registered for online play alone.
    if (connector->IsLocalPlay()) {
        owner.AddComponent<NoServerMazeEntranceController>();
        tree.Register<Services::EmbeddedMazeSeasonRewardServiceApi>();
    } else {
        owner.AddComponent<OnlineMazeEntranceController>();
        tree.Register<Services::MazeRoomsMatchmakingServiceGrpc>();
        tree.Register<Services::MazeSeasonRewardServiceApiGrpc>();
    }
    tree.Register<ClientMazeRewardService>();
    if (connector->IsLocalPlay()) {
        tree.Register<Services::EmbeddedMazeRewardServiceApi>();
    } else {
        tree.Register<Services::MazeRewardServiceApiGrpc>();
    }
    // Nothing here is awaited.
    return {};
}

} // namespace Orvane::Client::Maze

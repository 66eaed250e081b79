#pragma once

#include <optional>
#include <vector>

#include "core/container/activator.h"
#include "core/container/markers.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/maze/maze_battle_events.h"
#include "model/maze/maze_flow_events.h"
#include "model/maze/maze_leaderboard_record.h"
#include "rules/maze/maze_rewards_service.h"

namespace Orvane::Battle {
class EcsWorld;
struct CompleteMazeFloorRequest;
} // namespace Orvane::Battle

namespace Orvane::Model {
class CurrentLocationId;
class GlobalMapIsActive;
class LoadCompleted;
struct MazeFloorData;
struct ScreenState;
} // namespace Orvane::Model

namespace Orvane::Rules {
struct MazeAbilitiesRegistry;
class MazeFloorState;
class IMazeLocationsProvider;
class IMazeLocationsService;
} // namespace Orvane::Rules

namespace Orvane::Services {
class RatingProvider;
}

namespace Orvane::State {
struct MazeProgressState;
struct PlayerLocationState;
struct PlayerResurrectionState;
} // namespace Orvane::State

namespace Orvane::Client::Maze {

class ClientMazeRewardService;

// Local play: sets each stage's battle up from the floor, and works out the floor's result when the battle asks.
class NoServerMazeFloorController final : public ObjectComponent {
    void Init() override;
    void OnCompleteFloor(const Battle::CompleteMazeFloorRequest& request);

    Need<IStore> store;
    Need<State::MazeProgressState> mazeProgressState;
    Need<Rules::MazeRegistry> mazeRegistry;
    Need<Battle::EcsWorld> world;
    Need<Rules::MazeFloorState> mazeFloorState;
    Need<Model::MazeFloorData> mazeFloorData;
    Need<Model::CurrentLocationId> currentLocationId;
    Need<Core::NoServer> noServer;

    ORVANE_FIELDS(store, mazeProgressState, mazeRegistry, world, mazeFloorState, mazeFloorData, currentLocationId,
                  noServer)
    ORVANE_HANDLERS(OnCompleteFloor)
};

// Turns the end of a floor into its reward and its result window.
class MazeFloorCompletedController final : public ObjectComponent {
public:
    // From 1; -1 after a give-up or when no record is as slow; 1 while the leaderboard is unknown or empty.
    int GetPlayerRatingNumber(float duration, const Rules::MazeFloorCompletionResult& result) const;

private:
    void Init() override { CacheLeaderboard(); }
    Task<> CacheLeaderboard();
    void OnFloorComplete(const Model::MazeFloorComplete& complete) { OnMazeFloorCompletedAsync(complete); }
    void OnGiveUp(const Model::PlayerGiveUpInMazeEvent&);
    Task<> OnMazeFloorCompletedAsync(Model::MazeFloorComplete complete);
    Task<> GetRewardAndShowResultScreen(float duration, Rules::MazeFloorCompletionResult result);
    void ShowResultScreen(const Rules::MazeFloorCompletionResult& result, const Rules::MazeFloorRewards& rewards,
                          int placeNumber, float duration);

    Need<IStore> store;
    Need<ClientMazeRewardService> rewardService;
    Need<Rules::MazeRegistry> mazeRegistry;
    Need<Services::RatingProvider> ratingProvider;
    Need<State::MazeProgressState> mazeProgressState;
    Need<Rules::IMazeLocationsProvider> locationsProvider;
    Need<Rules::MazeAbilitiesRegistry> mazeAbilitiesRegistry;
    Need<Model::MazeFloorData> mazeFloorData;
    Need<State::PlayerResurrectionState> playerResurrectionState;
    Need<Model::CurrentLocationId> currentLocationId;
    std::optional<std::vector<Model::MazeLeaderboardRecord>> cachedFloorLeaderboard;

    ORVANE_FIELDS(store, rewardService, mazeRegistry, ratingProvider, mazeProgressState, locationsProvider,
                  mazeAbilitiesRegistry, mazeFloorData, playerResurrectionState, currentLocationId)
    ORVANE_HANDLERS(OnFloorComplete, OnGiveUp)
};

// Back on the map from a floor of the maze, the player sees the maze's floors again.
class SetMazeFloorsScreenActivator final : public SceneDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Need<IStore> store;
    Need<Rules::IMazeLocationsService> mazeLocationsService;
    Need<Model::GlobalMapIsActive> globalMapIsActive;
    Need<Model::LoadCompleted> loadCompleted;
    Need<Model::ScreenState> screenState;
    Need<State::PlayerLocationState> playerLocationState;

    ORVANE_FIELDS(store, mazeLocationsService, globalMapIsActive, loadCompleted, screenState, playerLocationState)
};

} // namespace Orvane::Client::Maze

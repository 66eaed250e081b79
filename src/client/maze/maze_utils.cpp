/*
 * Works out how far up the maze the entrance shows floors: the larger of a limit from the player's
 * own progress and one from the leaderboard, each dispatched to the store separately.
 */
#include "client/maze/maze_utils.h"

#include "platform/base/math/scalar.h"

namespace Orvane::Client::Maze::MazeUtils {
namespace {

Task<> UpdateServerLimitAsync(Model::IFloorLeaderboardProvider& ratingProvider, IStore& store) {
    const auto records = co_await ratingProvider.GetFloorLeaderboardAsync();
    // An empty leaderboard gives a limit of 1; a first record on floor 12 gives 13.
    const int leadingFloor = records.empty() ? 0 : records.front().Floor;
    store.Dispatch(Model::UpdateMaxServerOpenedFloorEvent{.MaxServerOpenedFloorIndex =
                                                              static_cast<std::uint16_t>(leadingFloor + 1)});
}

} // namespace

std::uint16_t GetMaxMazeLevel(const Snapshot<Model::MazeRuntimeState>& state) {
    return Max(state->MaxPlayerOpenedFloorIndex, state->MaxServerOpenedFloorIndex);
}

Task<> UpdateMazeMaxOpenedFloorAsync(const Rules::MazeEntry& maze, Model::IFloorLeaderboardProvider& ratingProvider,
                                     const State::MazeProgressState& progress, IStore& store) {
    // With 10 visible floors, 4 opened gives 10 and 14 opened gives 15.
    const int limit = Max<int>(maze.MaxVisibleFloorIndex, progress.OpenedFloorIndex + 1);
    store.Dispatch(
        Model::UpdateMaxPlayerOpenedFloorEvent{.MaxPlayerOpenedFloorIndex = static_cast<std::uint16_t>(limit)});
    // The task holds references, so the provider and the store must outlive it.
    return UpdateServerLimitAsync(ratingProvider, store);
}

} // namespace Orvane::Client::Maze::MazeUtils

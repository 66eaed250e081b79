#pragma once

#include "core/store/store.h"
#include "model/maze/maze_leaderboard_record.h"
#include "model/maze/maze_runtime_state.h"
#include "rules/maze/maze_registry.h"
#include "state/maze/maze_progress_state.h"

namespace Orvane::Client::Maze::MazeUtils {

// The highest floor that the entrance screen shows.
std::uint16_t GetMaxMazeLevel(const Snapshot<Model::MazeRuntimeState>& state);

// Updates the player's own limit at once, and that of the leader when the leaderboard has come.
Task<> UpdateMazeMaxOpenedFloorAsync(const Rules::MazeEntry& maze, Model::IFloorLeaderboardProvider& ratingProvider,
                                     const State::MazeProgressState& progress, IStore& store);

} // namespace Orvane::Client::Maze::MazeUtils

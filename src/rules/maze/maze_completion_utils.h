#pragma once

#include "rules/maze/maze_floor_state.h"
#include "rules/maze/maze_registry.h"
#include "rules/maze/maze_stage.h"
#include "state/maze/maze_progress_state.h"

namespace Orvane::Rules {

struct MazeFloorCompletionResult {
    bool IsSuccess = false;
    bool IsNewRecord = false;
    bool IsNextFloorOpened = false;
    MazeStage DeathStage = MazeStage::None; // where the player gave up; no flag is set then

    bool operator==(const MazeFloorCompletionResult&) const = default;
};

namespace MazeCompletionUtils {

// The time on a floor's clock: pauses do not count, penalties do.
float GetCurrentFloorTime(float startTime, float pauseDuration, float penaltyDuration, float currentTime);
float CalculateDuration(const MazeFloorState& floorState, float completionTime);

// A run that took too long may still be a record. Only a success on the highest opened floor opens the next.
MazeFloorCompletionResult CalculateResult(std::uint16_t floorIndex, float duration, const MazeEntry& maze,
                                          const State::MazeProgressState& progress);

StoreEvents GetStoreEventsByResult(std::uint16_t floorIndex, float duration, const MazeFloorCompletionResult& result);

} // namespace MazeCompletionUtils

} // namespace Orvane::Rules

/*
 * Judges a finished maze floor and turns the verdict into store events. The duration comes from
 * the floor's timer, CalculateResult compares it with the limit and the old record, and
 * GetStoreEventsByResult reports what changed. The functions keep no state and leave the progress
 * untouched.
 */
#include "rules/maze/maze_completion_utils.h"

#include <limits>

namespace Orvane::Rules::MazeCompletionUtils {

float GetCurrentFloorTime(float startTime, float pauseDuration, float penaltyDuration, float currentTime) {
    // With a start at 100, 30 paused, a penalty of 10 and the time now 400, the clock shows 280.
    return currentTime - startTime - pauseDuration + penaltyDuration;
}

float CalculateDuration(const MazeFloorState& floorState, float completionTime) {
    const MazeFloorState::TimerState& timer = floorState.Timer();
    return GetCurrentFloorTime(timer.StartTime, timer.PauseDuration, timer.PenaltyDuration, completionTime);
}

MazeFloorCompletionResult CalculateResult(std::uint16_t floorIndex, float duration, const MazeEntry& maze,
                                          const State::MazeProgressState& progress) {
    // A run that takes exactly the limit still succeeds.
    const bool isSuccess =
        duration <= static_cast<float>(maze.TimerParameters.GetByRank(floorIndex).FloorTotalTimeSeconds);
    // A floor without a record counts as the largest float, so a first run sets one. Equalling the
    // old record does not. With floor 5 opened, a success on floor 3 opens nothing.
    return {
        .IsSuccess = isSuccess,
        .IsNewRecord = duration < progress.FloorToRecord.GetOrDefault(floorIndex, std::numeric_limits<float>::max()),
        .IsNextFloorOpened = isSuccess && floorIndex == progress.OpenedFloorIndex,
    };
}

StoreEvents GetStoreEventsByResult(std::uint16_t floorIndex, float duration, const MazeFloorCompletionResult& result) {
    // Stays empty if nothing changed, and may hold both events.
    StoreEvents events;
    if (result.IsNextFloorOpened) {
        events.emplace_back(State::MazeFloorOpenedEvent{.Delta = 1});
    }
    if (result.IsNewRecord) {
        events.emplace_back(State::MazeFloorRecordChangedEvent{.FloorIndex = floorIndex, .Record = duration});
    }
    return events;
}

} // namespace Orvane::Rules::MazeCompletionUtils

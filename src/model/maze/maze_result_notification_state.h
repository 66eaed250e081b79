#pragma once

#include "core/store/event_source.h"
#include "rules/maze/maze_rewards_service.h"

namespace Orvane::Model {

// How the floor that just ended went, for its result window.
struct MazeResultNotificationState final : IMutableState {
    Rules::MazeFloorCompletionResult Result;
    Rules::MazeFloorRewards FloorRewards;
    int PlaceNumber = -1; // on the floor's leaderboard, from 1; -1 for none
    float FloorDuration = 0;
};

struct MazeResultNotificationChangedEvent : EventSource<MazeResultNotificationState> {
    Rules::MazeFloorCompletionResult Result;
    Rules::MazeFloorRewards FloorRewards;
    int PlaceNumber = -1;
    float FloorDuration = 0;

    void ApplyTo(MazeResultNotificationState& state) const {
        state.Result = Result;
        state.FloorRewards = FloorRewards;
        state.PlaceNumber = PlaceNumber;
        state.FloorDuration = FloorDuration;
    }
};

} // namespace Orvane::Model

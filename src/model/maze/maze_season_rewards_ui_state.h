#pragma once

#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"
#include "state/maze/maze_season_progress_state.h"

namespace Orvane::Model {

// The end of a season as the screens show it in turn: the rewards are collected, their window shown and closed, and
// the tower rolls back.
struct MazeSeasonRewardsUIState final : IMutableState {
    OrderedMap<Core::ClassId, State::ClassInfo> ClassToInfo;
    bool IsLimited = false;               // fewer classes were rewarded than had a place
    bool IsCompleted = false;             // a finished season was found
    bool IsNotificationCompleted = false; // its window has been closed
};

struct AddMazeSeasonRewardEvent : EventSource<MazeSeasonRewardsUIState> {
    OrderedMap<Core::ClassId, State::ClassInfo> ClassToInfo;
    bool IsLimited = false;

    void ApplyTo(MazeSeasonRewardsUIState& state) const {
        state.ClassToInfo = ClassToInfo;
        state.IsLimited = IsLimited;
        state.IsCompleted = true;
    }
};

struct MazeSeasonRewardCollectedUIEvent : EventSource<MazeSeasonRewardsUIState> {
    void ApplyTo(MazeSeasonRewardsUIState& state) const {
        state.ClassToInfo.Clear();
        state.IsNotificationCompleted = true;
    }
};

// The places stay for the tower's screen.
struct MazeSeasonRollbackAnimationCompletedUIEvent : EventSource<MazeSeasonRewardsUIState> {
    void ApplyTo(MazeSeasonRewardsUIState& state) const {
        state.IsLimited = false;
        state.IsCompleted = false;
        state.IsNotificationCompleted = false;
    }
};

} // namespace Orvane::Model

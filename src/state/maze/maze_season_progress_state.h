#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::State {

// The result of a season with one class.
struct ClassInfo {
    int Place = 0;
    int Floor = 0;
    Core::GoodsPackConfigId Reward; // 0 is none

    ORVANE_FIELDS(Place, Floor, Reward)

    bool operator==(const ClassInfo&) const = default;
};

// How the player did in the season that has finished, until its rewards are collected.
struct MazeSeasonProgressState final : IStoredState {
    OrderedMap<Core::ClassId, ClassInfo> ClassToInfo;
    int MaxRewardPlacePerPlayer = 0; // how many of the results may earn a reward
    bool IsCompleted = false;
    int MazeRollbackFloorDelta = 0; // negative when floors are lost
    int CompletedSeasonId = 0;

    ORVANE_FIELDS(ClassToInfo, MaxRewardPlacePerPlayer, IsCompleted, MazeRollbackFloorDelta, CompletedSeasonId)
};

struct MazeSeasonRewardsChangedEvent : StoredEventSource<MazeSeasonProgressState> {
    int Floor = 0;
    int Place = 0;
    Core::ClassId ClassId;
    Core::GoodsPackConfigId RewardId;
    int MaxRewardPlacePerPlayer = 0;

    ORVANE_FIELDS(Floor, Place, ClassId, RewardId, MaxRewardPlacePerPlayer)

    void ApplyTo(MazeSeasonProgressState& state) const {
        state.ClassToInfo[ClassId] = {.Place = Place, .Floor = Floor, .Reward = RewardId};
        state.MaxRewardPlacePerPlayer = MaxRewardPlacePerPlayer;
    }
};

struct MazeSeasonCompletedEvent : StoredEventSource<MazeSeasonProgressState> {
    int Delta = 0;
    int SeasonId = 0;

    ORVANE_FIELDS(Delta, SeasonId)

    void ApplyTo(MazeSeasonProgressState& state) const {
        state.IsCompleted = true;
        state.MazeRollbackFloorDelta = Delta;
        state.CompletedSeasonId = SeasonId;
    }
};

struct MazeSeasonRewardsCollectedEvent : StoredEventSource<MazeSeasonProgressState> {
    void ApplyTo(MazeSeasonProgressState& state) const {
        state.ClassToInfo.Clear();
        state.IsCompleted = false;
    }
};

inline namespace MazeSeasonProgressStateExtensions {

// The results that earn a reward, the best reward first.
std::vector<std::pair<Core::ClassId, ClassInfo>> GetSortedClassInfo(const MazeSeasonProgressState& state);

} // namespace MazeSeasonProgressStateExtensions

} // namespace Orvane::State

#pragma once

#include "core/ids/user_id.h"
#include "platform/base/async/task.h"
#include "rules/maze/maze_season_registry.h"

namespace Orvane::Services {

struct ClassDescription {
    Core::ClassId ClassId;
    int Level = 0;
    int Rank = 0;
};

struct TimeLeaderboardUserData {
    Core::UserId UserId;
    TimeSpan CompletionTime;
    Services::ClassDescription ClassDescription;
    std::string UserName;
};

struct FloorLeaderboardUserData : TimeLeaderboardUserData {
    int Floor = 0;
};

struct ClassWithRank {
    Core::ClassId ClassId;
    int Rank = 0;
};

// As the backend sent it, so it may hold a number that is not listed.
enum class MazeSeasonStatus {
    SeasonsNotStarted,
    Stopped,
    SendRewardToUsers,
    RollbackFloorsForAll,
    SaveLeadersAndCreateConfigs,
    ResetLeaderBoards,
    Started
};

struct SeasonConfig {
    DateTime StartTime;
    DateTime EndTime;
    Rules::SeasonRewardParameters SeasonRewardParameters;
};

struct MazeSeasonParameters {
    MazeSeasonStatus Status = MazeSeasonStatus::SeasonsNotStarted;
    Services::SeasonConfig SeasonConfig;
};

namespace LeaderboardsUtils {

// From the roll-back of the floors on, the season that ended has its rewards ready.
inline bool CanTakeReward(const MazeSeasonParameters& parameters) {
    switch (parameters.Status) {
    case MazeSeasonStatus::RollbackFloorsForAll:
    case MazeSeasonStatus::SaveLeadersAndCreateConfigs:
    case MazeSeasonStatus::ResetLeaderBoards:
    case MazeSeasonStatus::Started:
        return true;
    default:
        return false;
    }
}

inline bool IsLeaderboardActive(const MazeSeasonParameters& parameters) {
    return parameters.Status == MazeSeasonStatus::SeasonsNotStarted || parameters.Status == MazeSeasonStatus::Started;
}

} // namespace LeaderboardsUtils

// The maze's leaderboards, in no particular order. Screens read them through RatingProvider.
class IRatingService : public virtual Object {
public:
    virtual Task<std::vector<TimeLeaderboardUserData>> GetTimeLeaderboardAsync(int floor) = 0;
    virtual Task<std::vector<FloorLeaderboardUserData>> GetFloorLeaderboardAsync() = 0;
    virtual Task<std::vector<FloorLeaderboardUserData>> GetFloorLeaderboardByClassAsync(Core::ClassId playerClass) = 0;
    virtual Task<std::vector<ClassWithRank>> GetUserRanksAsync(Core::UserId userId,
                                                               std::vector<Core::ClassId> classes) = 0;
    virtual Task<MazeSeasonParameters> GetMazeSeasonParametersAsync() = 0;
};

} // namespace Orvane::Services

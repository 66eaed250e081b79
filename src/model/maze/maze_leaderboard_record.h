#pragma once

#include <string>
#include <vector>

#include "core/ids/ids.h"
#include "core/ids/user_id.h"
#include "platform/base/async/task.h"
#include "platform/base/time/time_span.h"

namespace Orvane::Model {

struct MazeLeaderboardRecord {
    bool IsSelfPlayer = false;
    int LeaderboardRank = 0; // 0 is the first place
    std::string PlayerName;
    Core::UserId UserId;
    TimeSpan Result;
    int Floor = 0; // only on the leaderboard of floors
    Core::ClassId PlayerClassId;
    int PlayerClassRank = 0;
    int PlayerClassLevel = 0;

    // The same row of a board: whose it is and which floor it was read for do not make a row differ.
    bool operator==(const MazeLeaderboardRecord& other) const {
        return LeaderboardRank == other.LeaderboardRank && PlayerName == other.PlayerName && Result == other.Result &&
               PlayerClassId == other.PlayerClassId && PlayerClassRank == other.PlayerClassRank &&
               PlayerClassLevel == other.PlayerClassLevel;
    }
};

// The side of the ratings that says how far anyone has come.
class IFloorLeaderboardProvider : public virtual Object {
public:
    // The highest floor first.
    virtual Task<std::vector<MazeLeaderboardRecord>> GetFloorLeaderboardAsync() = 0;
};

} // namespace Orvane::Model

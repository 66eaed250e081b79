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

    bool operator==(const MazeLeaderboardRecord&) const = default;
};

// The side of the ratings that says how far anyone has come.
class IFloorLeaderboardProvider : public virtual Object {
public:
    // The highest floor first.
    virtual Task<std::vector<MazeLeaderboardRecord>> GetFloorLeaderboardAsync() = 0;
};

} // namespace Orvane::Model

#pragma once

#include "platform/base/random/random.h"
#include "services/ratings/rating_service.h"

namespace Orvane::Services {

// The ratings of local play: made-up boards, and a season that has always just started.
class StubRatingService final : public IRatingService {
public:
    explicit StubRatingService(Ref<Rules::MazeSeasonRegistry> seasons) : seasons(std::move(seasons)) {}

    Task<std::vector<TimeLeaderboardUserData>> GetTimeLeaderboardAsync(int floor) override;
    Task<std::vector<FloorLeaderboardUserData>> GetFloorLeaderboardAsync() override {
        return GetFloorLeaderboardByClassAsync({});
    }
    Task<std::vector<FloorLeaderboardUserData>> GetFloorLeaderboardByClassAsync(Core::ClassId playerClass) override;
    Task<std::vector<ClassWithRank>> GetUserRanksAsync(Core::UserId userId,
                                                       std::vector<Core::ClassId> classes) override;
    Task<MazeSeasonParameters> GetMazeSeasonParametersAsync() override;

private:
    // Of all classes when none is given.
    std::vector<FloorLeaderboardUserData> GenerateRows(int count, Core::ClassId playerClass);

    Ref<Rules::MazeSeasonRegistry> seasons;
    Random random;
};

} // namespace Orvane::Services

#pragma once

#include <deque>
#include <vector>

#include "platform/base/random/random.h"
#include "services/meta_store/meta_store_service_stub.h"
#include "services/ratings/rating_service.h"

namespace Orvane::Services {

// The ratings of local play: made-up boards, and a season that has always just started. The players of the last few
// boards are players of local play: the local meta store holds their names, classes and maze progress, so that their
// cards open.
class StubRatingService final : public IRatingService {
public:
    StubRatingService(Ref<Rules::MazeSeasonRegistry> seasons, Ref<MetaStoreServiceStub> players)
        : seasons(std::move(seasons)), players(std::move(players)) {}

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
    // The rows' players join local play, and those of the oldest board kept leave it.
    void MakePlayersOf(const std::vector<FloorLeaderboardUserData>& rows);

    Ref<Rules::MazeSeasonRegistry> seasons;
    Ref<MetaStoreServiceStub> players;
    std::deque<std::vector<Core::UserId>> made;
    Random random;
};

} // namespace Orvane::Services

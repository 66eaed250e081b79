#pragma once

#include "model/maze/maze_leaderboard_record.h"
#include "model/user/user_storage.h"
#include "platform/base/collections/ordered_map.h"
#include "services/ratings/rating_service.h"

namespace Orvane::Services {

// Ratings as screens show them: the best first, with their places, and the player's own record marked.
class RatingProvider final : public Model::IFloorLeaderboardProvider {
public:
    using Leaderboard = std::vector<Model::MazeLeaderboardRecord>;

    RatingProvider(Ref<IRatingService> service, Ref<Model::IUserIdProvider> player)
        : service(std::move(service)), player(std::move(player)) {}

    Task<Leaderboard> GetTimeLeaderboardAsync(int floor);
    Task<Leaderboard> GetFloorLeaderboardAsync() override;
    Task<Leaderboard> GetFloorLeaderboardByClassAsync(Core::ClassId playerClass);
    // A class in which the user has no rank is absent.
    Task<OrderedMap<Core::ClassId, int>> GetUserRanksAsync(Core::UserId userId, std::vector<Core::ClassId> classes);
    Task<MazeSeasonParameters> GetMazeSeasonParametersAsync() { return service->GetMazeSeasonParametersAsync(); }

private:
    Ref<IRatingService> service;
    Ref<Model::IUserIdProvider> player;
};

} // namespace Orvane::Services

/*
 * Fetches the maze ratings and season parameters over gRPC and turns the protobuf replies into the
 * plain structs that IRatingService promises. Each method fills a request where one is needed,
 * awaits the call on the shared connector and converts the reply. Both floor boards go through
 * RowsOf, which builds on RowOf, as the time board does directly. Rows keep the order of the
 * reply, since sorting is left to RatingProvider.
 */
#include "services/ratings/rating_service_grpc.h"

#include "platform/base/exception.h"
#include "services/contracts/matches.ratings.public.pb.h"

namespace Orvane::Services {
namespace {

namespace wire = matches::ratings::public_;
using Ratings = wire::RatingsPublicService;

// A template because time and floor entries are separate message types with the same accessors.
// What only a floor entry has is added by RowsOf.
template <class Entry>
TimeLeaderboardUserData RowOf(const Entry& entry) {
    // Without this check protobuf would hand out a default class message, and the row would show
    // class 0 at level 0.
    if (!entry.has_user_class()) {
        throw NullReferenceException("A leaderboard entry has no class");
    }
    const wire::ClassEntry& userClass = entry.user_class();
    return {.UserId{Guid::FromBytes(entry.user_id())},
            .CompletionTime = TimeSpan::FromSeconds(entry.completion_time_seconds()),
            .ClassDescription{Core::ClassId(userClass.user_class_id()), userClass.user_class_level(),
                              userClass.user_class_rank()},
            .UserName = entry.user_name()};
}

std::vector<FloorLeaderboardUserData> RowsOf(const wire::GetFloorLeaderboardResponse& response) {
    std::vector<FloorLeaderboardUserData> rows;
    for (const auto& entry : response.users()) {
        // The first initializer fills the TimeLeaderboardUserData base, the second the Floor.
        rows.push_back({RowOf(entry), entry.floor()});
    }
    return rows;
}

} // namespace

Task<std::vector<TimeLeaderboardUserData>> RatingServiceGrpcImpl::GetTimeLeaderboardAsync(int floor) {
    wire::GetTimeLeaderboardRequest request;
    request.set_floor_number(floor);
    const auto response = co_await connector->Call(Ratings::GetTimeLeaderboard, request);
    std::vector<TimeLeaderboardUserData> rows;
    for (const auto& entry : response.users()) {
        rows.push_back(RowOf(entry));
    }
    co_return rows;
}

Task<std::vector<FloorLeaderboardUserData>> RatingServiceGrpcImpl::GetFloorLeaderboardAsync() {
    co_return RowsOf(co_await connector->Call(Ratings::GetFloorLeaderboard));
}

Task<std::vector<FloorLeaderboardUserData>>
RatingServiceGrpcImpl::GetFloorLeaderboardByClassAsync(Core::ClassId playerClass) {
    wire::GetFloorLeaderboardByClassRequest request;
    request.set_user_class(playerClass.Value);
    co_return RowsOf(co_await connector->Call(Ratings::GetFloorLeaderboardByClass, request));
}

Task<std::vector<ClassWithRank>> RatingServiceGrpcImpl::GetUserRanksAsync(Core::UserId userId,
                                                                          std::vector<Core::ClassId> classes) {
    wire::GetAllRanksForUserRequest request;
    request.set_user_id(userId.Guid.ToByteString());
    for (const Core::ClassId userClass : classes) {
        request.add_user_classes(userClass.Value);
    }
    const auto response = co_await connector->Call(Ratings::GetAllRanksForUser, request);
    std::vector<ClassWithRank> ranks;
    // The ranks are taken as sent and not matched against the classes asked for, so a caller must
    // look them up by ClassId and not by position.
    for (const auto& rank : response.ranks()) {
        ranks.push_back({Core::ClassId(rank.user_class_id()), rank.user_rank()});
    }
    co_return ranks;
}

Task<MazeSeasonParameters> RatingServiceGrpcImpl::GetMazeSeasonParametersAsync() {
    const auto response = co_await connector->Call(Ratings::GetMazeSeasonParameters);
    if (!response.has_config()) {
        throw NullReferenceException("The maze season has no configuration");
    }
    const wire::SeasonParameters& config = response.config();
    co_return MazeSeasonParameters{
        static_cast<MazeSeasonStatus>(response.status()),
        {.StartTime = DateTime::FromUnixMilliseconds(config.start_time_ms()),
         .EndTime = DateTime::FromUnixMilliseconds(config.end_time_ms()),
         .SeasonRewardParameters = serializer->Deserialize<Rules::SeasonRewardParameters>(config.maze_season_entry())}};
}

} // namespace Orvane::Services

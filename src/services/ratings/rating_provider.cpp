/*
 * Fetches leaderboards from the service and turns the rows into sorted, numbered records for
 * display. The three leaderboard calls share Ranked, which converts, sorts, numbers the places and
 * marks the local player's record. User ranks skip that path and are only copied into an ordered
 * map.
 */
#include "services/ratings/rating_provider.h"

#include "platform/base/collections/sort.h"

namespace Orvane::Services {
namespace {

// Time rows pass no floor, so their records all hold 0 and the completion time alone decides their
// order.
Model::MazeLeaderboardRecord RecordOf(const TimeLeaderboardUserData& row, int floor = 0) {
    return {.PlayerName = row.UserName,
            .UserId = row.UserId,
            .Result = row.CompletionTime,
            .Floor = floor,
            .PlayerClassId = row.ClassDescription.ClassId,
            .PlayerClassRank = row.ClassDescription.Rank,
            .PlayerClassLevel = row.ClassDescription.Level};
}

Model::MazeLeaderboardRecord RecordOf(const FloorLeaderboardUserData& row) {
    // The second argument selects the overload above; with the row alone this would call itself.
    return RecordOf(row, row.Floor);
}

template <class Row>
RatingProvider::Leaderboard Ranked(const std::vector<Row>& rows, const Model::IUserIdProvider& player) {
    RatingProvider::Leaderboard records;
    for (const Row& row : rows) {
        records.push_back(RecordOf(row));
    }
    // Higher floors come first, then shorter times: floor 7 in 120 has the key (-7, 120) and
    // precedes floor 5 in 90. Widening before the negation avoids overflow for the lowest int, and
    // full ties keep the order of the answer.
    StableSortBy(records, [](const auto& record) { return std::pair(-std::int64_t{record.Floor}, record.Result); });
    for (int place = 0; auto& record : records) {
        // Places start at 0, so the best record has rank 0, and tied records still get different
        // ranks.
        record.LeaderboardRank = place++;
        record.IsSelfPlayer = record.UserId == player.GetUserId();
    }
    return records;
}

} // namespace

Task<RatingProvider::Leaderboard> RatingProvider::GetTimeLeaderboardAsync(int floor) {
    co_return Ranked(co_await service->GetTimeLeaderboardAsync(floor), *player);
}

Task<RatingProvider::Leaderboard> RatingProvider::GetFloorLeaderboardAsync() {
    co_return Ranked(co_await service->GetFloorLeaderboardAsync(), *player);
}

Task<RatingProvider::Leaderboard> RatingProvider::GetFloorLeaderboardByClassAsync(Core::ClassId playerClass) {
    co_return Ranked(co_await service->GetFloorLeaderboardByClassAsync(playerClass), *player);
}

Task<OrderedMap<Core::ClassId, int>> RatingProvider::GetUserRanksAsync(Core::UserId userId,
                                                                       std::vector<Core::ClassId> classes) {
    const auto answer = co_await service->GetUserRanksAsync(userId, classes);
    OrderedMap<Core::ClassId, int> ranks;
    // Only classes in the answer get an entry; a requested class that is missing there is missing
    // here too.
    for (const auto& [playerClass, rank] : answer) {
        ranks.Add(playerClass, rank);
    }
    co_return ranks;
}

} // namespace Orvane::Services

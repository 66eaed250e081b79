/*
 * Answers the leaderboard, rank and season calls of the ratings service. The boards are worked out
 * anew on each call: ClimbersOf gathers the registered players who hold a record, and FloorBoard
 * filters and sorts them. The floor boards and the ranks both go through FloorBoard, so a player's
 * rank agrees with the order of the class board's entries. The time board sorts by the records of
 * the one floor asked for. The season rests on the configuration and the current time alone.
 */
#include "support/backend/backend_ratings.h"

#include <algorithm>
#include <optional>

#include "configuration/registry/config_serializer.h"
#include "platform/base/collections/sort.h"
#include "platform/base/math/scalar.h"
#include "rules/maze/maze_season_registry.h"
#include "services/contracts/matches.ratings.public.pb.h"
#include "services/grpc/rpc_exception.h"
#include "services/ratings/rating_service.h"
#include "state/classes/player_class_state.h"
#include "state/maze/maze_progress_state.h"
#include "state/player/player_state.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_users.h"

namespace Orvane::Testing {
namespace {

namespace Wire = matches::ratings::public_;
using Ratings = Wire::RatingsPublicService;

// A player who has cleared a floor, as the boards show it.
struct Climber {
    Core::UserId User;
    Core::ClassId Class;
    int Level = 0;
    int Rank = 0;
    std::string Name;
    // The deepest floor cleared, and its best time.
    int Floor = 0;
    float Seconds = 0;
    Ref<State::MazeProgressState> Progress;
};

// Players without any record are skipped, so each Climber returned has a floor and a time to show.
// The order is that of Registered, which later decides between equal results.
std::vector<Climber> ClimbersOf(TestBackend& backend) {
    BackendMetaStore& store = backend.Get<BackendMetaStore>();
    std::vector<Climber> climbers;
    for (const Core::UserId user : backend.Get<BackendUsers>().Registered) {
        const Ref<State::MazeProgressState> progress = store.Get<State::MazeProgressState>(user);
        if (progress->FloorToRecord.Count() == 0) {
            continue;
        }
        const Ref<State::PlayerClassState> classes = store.Get<State::PlayerClassState>(user);
        const Core::ClassId current = classes->CurrentClassId;
        Climber climber{.User = user,
                        .Class = current,
                        .Level = classes->ClassLevels.GetOrDefault(current, 0),
                        .Rank = classes->ClassRanks.GetOrDefault(current, 0),
                        .Name = store.Get<State::PlayerState>(user)->Name,
                        .Progress = progress};
        for (const auto& [floor, record] : progress->FloorToRecord) {
            // Seconds is still 0 before the first record, so that one is taken whatever its floor;
            // after it only a deeper floor replaces it. Records of 40.5 s on floor 3 and 90 s on
            // floor 7 give floor 7 with 90 s, though floor 3 was faster.
            if (climber.Seconds == 0 || floor > climber.Floor) {
                climber.Floor = floor;
                climber.Seconds = record;
            }
        }
        climbers.push_back(std::move(climber));
    }
    return climbers;
}

// The time comes as an argument of its own because the boards show different ones: the floor
// boards the climber's deepest floor, the time board the floor asked for.
template <class Entry>
void Describe(Entry& entry, const Climber& climber, float seconds) {
    entry.set_user_id(climber.User.Guid.ToByteString());
    // The fraction is cut off, so 75.9 is shown as 75. Sorting uses the full value, so two entries
    // with the same shown time may still have a strict order.
    entry.set_completion_time_seconds(TruncateToInt<std::int32_t>(seconds));
    entry.set_user_name(climber.Name);
    Wire::ClassEntry& shown = *entry.mutable_user_class();
    shown.set_user_class_id(climber.Class.Value);
    shown.set_user_class_level(climber.Level);
    shown.set_user_class_rank(climber.Rank);
}

// Deepest first, and on one floor the fastest first.
std::vector<Climber> FloorBoard(TestBackend& backend, std::optional<Core::ClassId> only) {
    std::vector<Climber> board = ClimbersOf(backend);
    if (only) {
        // The class compared is the player's current one, so a player stands on the board of one
        // class at a time and moves with all records when that class changes.
        std::erase_if(board, [&](const Climber& climber) { return climber.Class != *only; });
    }
    // Floor 7 in 80 s comes before floor 7 in 90 s, and both before floor 5 in 30 s. The sort is
    // stable, so full ties keep the order of registration.
    StableSort(board, [](const Climber& left, const Climber& right) {
        return left.Floor != right.Floor ? left.Floor > right.Floor : left.Seconds < right.Seconds;
    });
    return board;
}

// No place is written into the entries: their order is the ranking and must stay that of the
// board.
Wire::GetFloorLeaderboardResponse FloorReply(const std::vector<Climber>& board) {
    Wire::GetFloorLeaderboardResponse reply;
    for (const Climber& climber : board) {
        Wire::FloorLeaderboardEntry& entry = *reply.add_users();
        Describe(entry, climber, climber.Seconds);
        entry.set_floor(climber.Floor);
    }
    return reply;
}

} // namespace

// The handlers registered here capture `this`, so the object has to outlive the calls that the
// backend serves.
BackendRatings::BackendRatings(TestBackend& backend) : backend(backend) {
    ServeBoards();
    ServeRanks();
    ServeSeason();
}

void BackendRatings::ServeBoards() {
    backend.Serve(Ratings::GetTimeLeaderboard,
                  [this](const Wire::GetTimeLeaderboardRequest& request, const BackendCall&) {
                      std::vector<std::pair<float, Climber>> times;
                      for (Climber& climber : ClimbersOf(backend)) {
                          // Players without a record on this floor are left out, so a floor nobody
                          // has cleared gives an empty reply. The record belongs to the state that
                          // Progress refers to, which moves into the list with the climber.
                          if (const float* record = climber.Progress->FloorToRecord.Find(request.floor_number())) {
                              times.emplace_back(*record, std::move(climber));
                          }
                      }
                      StableSortBy(times, [](const auto& time) { return time.first; });
                      Wire::GetTimeLeaderboardResponse reply;
                      for (const auto& [seconds, climber] : times) {
                          Describe(*reply.add_users(), climber, seconds);
                      }
                      return reply;
                  });
    backend.Serve(Ratings::GetFloorLeaderboard, [this](const Wire::GetFloorLeaderboardRequest&, const BackendCall&) {
        return FloorReply(FloorBoard(backend, {}));
    });
    backend.Serve(Ratings::GetFloorLeaderboardByClass,
                  [this](const Wire::GetFloorLeaderboardByClassRequest& request, const BackendCall&) {
                      return FloorReply(FloorBoard(backend, Core::ClassId(request.user_class())));
                  });
}

// A player's place, counted from 0, on the floor board of each class asked for; a class whose board does not hold the
// player is left out, and a class asked for twice is answered once.
void BackendRatings::ServeRanks() {
    backend.Serve(Ratings::GetAllRanksForUser,
                  [this](const Wire::GetAllRanksForUserRequest& request, const BackendCall&) {
                      // The id arrives as raw bytes, so its length is checked before a Guid is
                      // made of it.
                      if (request.user_id().size() != 16) {
                          throw Services::RpcException(Services::StatusCode::InvalidArgument, "A user id has 16 bytes");
                      }
                      const Core::UserId user{Guid::FromBytes(request.user_id())};
                      Wire::GetAllRanksForUserResponse reply;
                      std::vector<std::int32_t> answered;
                      for (const std::int32_t asked : request.user_classes()) {
                          if (std::ranges::find(answered, asked) != answered.end()) {
                              continue;
                          }
                          answered.push_back(asked);
                          // A player is on the board of the current class alone, so however many
                          // classes are asked for, at most one rank comes back.
                          const std::vector<Climber> board = FloorBoard(backend, Core::ClassId(asked));
                          const auto found = std::ranges::find(board, user, &Climber::User);
                          if (found != board.end()) {
                              Wire::ClassWithRank& rank = *reply.add_ranks();
                              rank.set_user_class_id(asked);
                              // The distance from the board's start is the place: the leader gets
                              // 0, the third player 2.
                              rank.set_user_rank(static_cast<std::int32_t>(found - board.begin()));
                          }
                      }
                      return reply;
                  });
}

// The sample game's calendar: seasons of a fixed length, one after another from the first one's start, each with the
// configured rewards. Before the first, no season has started.
void BackendRatings::ServeSeason() {
    backend.Serve(Ratings::GetMazeSeasonParameters, [this](const Wire::SeasonParametersRequest&, const BackendCall&) {
        const Rules::MazeSeasonEntry& season =
            backend.Get<BackendRules>().Get<Rules::MazeSeasonRegistry>()->GetSingleton();
        // At least one day, because the length is a divisor below and a configured 0 would divide
        // by zero.
        const TimeSpan length = TimeSpan::FromDays(std::max(season.TimeParameters.SeasonDurationDays, 1));
        DateTime start =
            season.FirstSeasonStartDate.AddHours(season.TimeParameters.Hours).AddMinutes(season.TimeParameters.Minutes);
        const DateTime now = DateTime::UtcNow();
        Wire::SeasonParametersResponse reply;
        const Services::MazeSeasonStatus status =
            now < start ? Services::MazeSeasonStatus::SeasonsNotStarted : Services::MazeSeasonStatus::Started;
        reply.set_status(static_cast<std::int32_t>(status));
        if (now >= start) {
            // Integer division drops the part of the season already gone. With seasons of 7 days
            // and 17 days since the first start, 17 / 7 gives 2, so the current one began on day
            // 14 and ends on day 21. At the exact moment of a change the new season counts.
            start = start + TimeSpan::FromTicks((now - start).Ticks() / length.Ticks() * length.Ticks());
        }
        // Filled in before the first season too: start is then still the first season's, so the
        // reply tells when it will begin and end.
        Wire::SeasonParameters& config = *reply.mutable_config();
        config.set_start_time_ms(start.ToUnixMilliseconds());
        config.set_end_time_ms((start + length).ToUnixMilliseconds());
        const Configuration::ConfigSerializer serializer(
            Configuration::ConfigurationSerializerOptions::CreateOptions());
        config.set_maze_season_entry(serializer.Serialize(season.RewardParameters));
        return reply;
    });
}

} // namespace Orvane::Testing

/*
 * Answers the rating requests of local play with random data after a pause of one second. Both
 * kinds of board come from GenerateRows, which also passes its rows to MakePlayersOf, so that each
 * row's user exists in the local meta store before the board is returned. The deque of made boards
 * is shared by all board requests, and the oldest board's players are removed when a new one needs
 * the room. Ranks and season parameters leave no trace in the store.
 */
#include "services/ratings/stub_rating_service.h"

#include "platform/base/async/waits.h"
#include "state/classes/player_class_state.h"
#include "state/maze/maze_progress_state.h"
#include "state/player/player_state.h"

namespace Orvane::Services {
namespace {

constexpr float AnswerSeconds = 1;
constexpr int TimeBoardRows = 10;
constexpr int FloorBoardRows = 100;
constexpr int SeasonDays = 3;
// Boards shown side by side, such as the leaderboard's and the maze entrance's, keep their players.
constexpr std::size_t KeptBoards = 3;
constexpr std::array StubClasses{Core::ClassId(226754721), Core::ClassId(2080527170), Core::ClassId(-649885286)};

} // namespace

Task<std::vector<TimeLeaderboardUserData>> StubRatingService::GetTimeLeaderboardAsync(int) {
    co_await DelayRealTime(AnswerSeconds);
    // The empty class id asks for a mix of classes.
    const auto rows = GenerateRows(TimeBoardRows, {});
    // Copying into the base type drops the Floor of each row.
    co_return std::vector<TimeLeaderboardUserData>(rows.begin(), rows.end());
}

Task<std::vector<FloorLeaderboardUserData>>
StubRatingService::GetFloorLeaderboardByClassAsync(Core::ClassId playerClass) {
    co_await DelayRealTime(AnswerSeconds);
    co_return GenerateRows(FloorBoardRows, playerClass);
}

Task<std::vector<ClassWithRank>> StubRatingService::GetUserRanksAsync(Core::UserId,
                                                                      std::vector<Core::ClassId> classes) {
    co_await DelayRealTime(AnswerSeconds);
    std::vector<ClassWithRank> ranks;
    for (const Core::ClassId playerClass : classes) {
        // The bound is exclusive, as the index into StubClasses also relies on, so a rank is 0 or
        // 1.
        ranks.push_back({playerClass, random.Next(2)});
    }
    co_return ranks;
}

Task<MazeSeasonParameters> StubRatingService::GetMazeSeasonParametersAsync() {
    co_await DelayRealTime(AnswerSeconds);
    const DateTime now = DateTime::UtcNow();
    // The season is counted from the moment of the call, so its end moves on with every request
    // and is never reached.
    co_return MazeSeasonParameters{MazeSeasonStatus::Started,
                                   {now, now.AddDays(SeasonDays), seasons->GetSingleton().RewardParameters}};
}

std::vector<FloorLeaderboardUserData> StubRatingService::GenerateRows(int count, Core::ClassId playerClass) {
    std::vector<FloorLeaderboardUserData> rows;
    int seconds = 50;
    for (int index = 0; index < count; ++index) {
        // Each step is at least 1, so times rise strictly down the board: steps of 3 and 5 after
        // the initial 50 give 53 and 58.
        seconds += random.Next(1, 10);
        const Core::ClassId rowClass =
            playerClass != Core::ClassId() ? playerClass : StubClasses[random.Next(std::ssize(StubClasses))];
        rows.push_back({{.UserId{Guid::New()},
                         .CompletionTime = TimeSpan::FromSeconds(seconds),
                         .ClassDescription{rowClass, random.Next(1, 100), random.Next(1, 10)},
                         .UserName = fmt::format("user{0}", index)}});
    }
    MakePlayersOf(rows);
    return rows;
}

void StubRatingService::MakePlayersOf(const std::vector<FloorLeaderboardUserData>& rows) {
    // Checked before the new board is added, so the deque never holds more than KeptBoards: the
    // fourth board evicts the first. User ids are new GUIDs for each row, so removing one board's
    // players leaves the others alone.
    if (made.size() == KeptBoards) {
        for (const Core::UserId gone : made.front()) {
            players->RemoveUser(gone);
        }
        made.pop_front();
    }
    // The reference stays valid through the loop because nothing else is added to the deque
    // meanwhile.
    std::vector<Core::UserId>& board = made.emplace_back();
    for (const FloorLeaderboardUserData& row : rows) {
        const auto player = MakeRef<State::PlayerState>();
        player->Name = row.UserName;
        const auto classes = MakeRef<State::PlayerClassState>();
        const ClassDescription& shown = row.ClassDescription;
        classes->CurrentClassId = shown.ClassId;
        classes->ClassLevels.Add(shown.ClassId, shown.Level);
        classes->ClassRanks.Add(shown.ClassId, shown.Rank);
        const auto maze = MakeRef<State::MazeProgressState>();
        maze->OpenedFloorIndex = maze->MaxFloorIndex = row.Floor;
        // The explicit Ref conversions give the three different state types one element type,
        // which the braced list needs.
        for (const Ref<IStoredState>& state :
             {Ref<IStoredState>(player), Ref<IStoredState>(classes), Ref<IStoredState>(maze)}) {
            players->SetUserState(row.UserId, state);
        }
        board.push_back(row.UserId);
    }
}

} // namespace Orvane::Services

/*
 * Checks the rating provider online, against scripted answers, and in local play, where it makes
 * the boards up. Start defines the current player, installs the services and returns the provider.
 * Online, the tests look at the order and ranks of a board, at requests as bytes and at answers
 * with parts missing. In local play they load the players of a board from the stub of the meta
 * store and compare them with their rows.
 */
#include <gtest/gtest.h>

#include "services/contracts/matches.ratings.public.pb.h"
#include "services/meta_store/meta_store_service_stub.h"
#include "services/ratings/rating_provider.h"
#include "services/ratings/rating_services_activator.h"
#include "state/classes/player_class_state.h"
#include "state/maze/maze_progress_state.h"
#include "state/player/player_state.h"
#include "support/configuration/registries.h"
#include "support/rooms/notified_backend_test_fixture.h"

namespace Orvane::Services {
namespace {

using Service = matches::ratings::public_::RatingsPublicService;

struct Ratings : Testing::NotifiedBackendTest {
    Ref<RatingProvider> Start() {
        // Defined before Install, so that the services find this player and can mark the player's
        // own row.
        DefineNew<Model::UserIdProvider>(me);
        Install([](DependencyTree& tree) { tree.Register<RatingServicesActivator>(); });
        return group->Cast<RatingProvider>();
    }

    // Sixteen bytes of the letter a, the same id that Row('a', ...) writes.
    const Core::UserId me{Guid::FromBytes(std::string(16, 'a'))};
};

std::string Row(char user, int floor, int seconds) {
    // The empty user_class has to be there, since a row without one makes the whole board fail.
    return fmt::format(R"(users {{user_id: "{0}" floor: {1} completion_time_seconds: {2} user_class {{}}}})",
                       std::string(16, user), floor, seconds);
}

TEST_F(Ratings, BoardsAreSortedNumberedAndWhole) {
    const auto ratings = Start();
    // The expected order is c, b, a: the higher floor comes first, and on the same floor the
    // shorter time, 80 seconds before 95.
    Answer(Service::GetFloorLeaderboardByClass, Row('a', 12, 95) + Row('b', 12, 80) + Row('c', 13, 300));
    const auto board = Await(ratings->GetFloorLeaderboardByClassAsync(Core::ClassId(3)));
    EXPECT_EQ(Sent(Service::GetFloorLeaderboardByClass), "08 03");
    ASSERT_EQ(board.size(), 3u);
    EXPECT_EQ(board[0].Floor, 13);
    EXPECT_EQ(board[1].Result, TimeSpan::FromSeconds(80));
    // Ranks count from 0, so the third row has rank 2.
    EXPECT_TRUE(board[2].IsSelfPlayer && board[2].LeaderboardRank == 2 && !board[1].IsSelfPlayer);

    Answer(Service::GetTimeLeaderboard, R"(users {user_id: "aaaaaaaaaaaaaaaa"})");
    EXPECT_THROW(Await(ratings->GetTimeLeaderboardAsync(1)), NullReferenceException);
    // An id of five bytes isn't a guid. One bad row fails the request instead of being left out of
    // the board.
    Answer(Service::GetFloorLeaderboard, R"(users {user_id: "short" user_class {}})");
    EXPECT_THROW(Await(ratings->GetFloorLeaderboardAsync()), ArgumentException);
}

TEST_F(Ratings, RanksAndSeason) {
    const auto ratings = Start();
    Answer(Service::GetAllRanksForUser, "ranks {user_class_id: 2 user_rank: 5}");
    EXPECT_EQ(Await(ratings->GetUserRanksAsync(me, {Core::ClassId(1), Core::ClassId(2)}))[Core::ClassId(2)], 5);
    // 61 is the last byte of the player's id. Then comes field 2 (12), two bytes long (02), with
    // the classes 1 and 2 packed.
    EXPECT_TRUE(Sent(Service::GetAllRanksForUser).ends_with("61 12 02 01 02"));

    Answer(Service::GetMazeSeasonParameters,
           R"(config {end_time_ms: 2000 maze_season_entry: '{"ResetLevelCount":4}'})");
    const auto season = Await(ratings->GetMazeSeasonParametersAsync()).SeasonConfig;
    // 2000 milliseconds after the start of 1970 are two seconds past midnight. The season's entry
    // is JSON inside a string field and is parsed separately.
    EXPECT_EQ(season.EndTime, DateTime(1970, 1, 1, 0, 0, 2));
    EXPECT_EQ(season.SeasonRewardParameters.ResetLevelCount, 4);
    Answer(Service::GetMazeSeasonParameters, "");
    EXPECT_THROW(Await(ratings->GetMazeSeasonParametersAsync()), NullReferenceException);
}

// The players of the made-up boards are players of local play, whose cards load, until three newer boards are made.
TEST_F(Ratings, LocalPlayMakesThemUp) {
    // The connector is taken away before Start, so the provider is built for local play.
    group->Cast<AnonymousConnector>()->Value = nullptr;
    group->Define(Testing::MakeSingletonRegistry<Rules::MazeSeasonRegistry>("{}"));
    const auto players = DefineNew<MetaStoreServiceStub>(MakeRef<SubscriberServiceStub>());
    const auto ratings = Start();
    // The first of four boards made in this test, and so the first to be forgotten.
    const auto times = Await(ratings->GetTimeLeaderboardAsync(1));
    EXPECT_EQ(times.back().PlayerName, "user9");
    const auto board = Await(ratings->GetFloorLeaderboardByClassAsync(Core::ClassId(3)));
    EXPECT_EQ(board.at(99).PlayerClassId.Value, 3);
    EXPECT_EQ(Await(ratings->GetMazeSeasonParametersAsync()).Status, MazeSeasonStatus::Started);

    const auto [player, classes, maze] =
        Await(State::LoadStatesForUser<State::PlayerState, State::PlayerClassState, State::MazeProgressState>(
            *players, board.at(7).UserId, {}));
    // An assertion that ends the test, because the lines below dereference all three.
    ASSERT_TRUE(player && classes && maze);
    EXPECT_EQ(player->Name, "user7");
    EXPECT_EQ(classes->CurrentClassId.Value, 3);
    EXPECT_EQ(classes->ClassLevels.At(Core::ClassId(3)), board.at(7).PlayerClassLevel);
    EXPECT_EQ(classes->ClassRanks.At(Core::ClassId(3)), board.at(7).PlayerClassRank);

    // Boards three and four. The class board now has two newer ones and keeps its players, while
    // the time board has three and loses them.
    Await(ratings->GetFloorLeaderboardAsync());
    Await(ratings->GetFloorLeaderboardAsync());
    const auto kept = Await(State::LoadStatesForUserOrDefault<State::PlayerState>(*players, board.at(7).UserId, {}));
    EXPECT_TRUE(kept) << "a board shown beside another keeps its players";
    EXPECT_FALSE(Await(State::LoadStatesForUserOrDefault<State::PlayerState>(*players, times.at(0).UserId, {})))
        << "the oldest of four boards is forgotten";
}

} // namespace
} // namespace Orvane::Services

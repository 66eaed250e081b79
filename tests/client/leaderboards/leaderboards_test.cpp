/*
 * Checks the table of ranks in the store, the service that fills it and the controller that
 * decides when to ask. A request marks its pairs of user and class in the table and queues an ask
 * in the held ratings; Answer completes the oldest ask and steps a frame so that the rows reach
 * the store. Reading a rank gives no value for a pair never asked for, -1 for one whose rank has
 * not come, and otherwise the rank itself.
 */
#include <deque>

#include <gtest/gtest.h>

#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/hud/recent_players/recent_players.h"
#include "client/leaderboards/leaderboards_state_controller.h"
#include "client/leaderboards/leaderboards_state_service.h"
#include "model/another_users/another_users_state.h"
#include "platform/base/async/completion_source.h"
#include "services/ratings/rating_service.h"
#include "state/classes/player_class_state.h"
#include "state/maze/maze_season_progress_state.h"
#include "support/container/container_test_fixture.h"
#include "support/expected_log.h"

namespace Orvane::Client::Leaderboards {
namespace {

using Battle::LeaderboardsState;
using Services::ClassWithRank;

// Answers each ask for ranks when the test says so.
struct HeldRatings final : Services::IRatingService {
    // Keeps what was asked beside the source of its answer, so a test can check the user and the
    // classes before it replies.
    struct Ask {
        Core::UserId User;
        std::vector<Core::ClassId> Classes;
        CompletionSource<std::vector<ClassWithRank>> Answer;
    };

    Task<std::vector<Services::TimeLeaderboardUserData>> GetTimeLeaderboardAsync(int) override { co_return {}; }
    Task<std::vector<Services::FloorLeaderboardUserData>> GetFloorLeaderboardAsync() override { co_return {}; }
    Task<std::vector<Services::FloorLeaderboardUserData>> GetFloorLeaderboardByClassAsync(Core::ClassId) override {
        co_return {};
    }
    Task<std::vector<ClassWithRank>> GetUserRanksAsync(Core::UserId user, std::vector<Core::ClassId> classes) override {
        Asks.push_back({user, classes, {}});
        return Asks.back().Answer.GetTask();
    }
    Task<Services::MazeSeasonParameters> GetMazeSeasonParametersAsync() override { co_return {}; }

    std::deque<Ask> Asks;
};

constexpr Core::ClassId Warden(226754721);
constexpr Core::ClassId Ranger(2080527170);
constexpr Core::ClassId Mystic(-649885286);
const Core::UserId Self{Guid::Parse("0A0A0A0A-0000-0000-0000-00000000000A")};
const Core::UserId Other{Guid::Parse("0B0B0B0B-0000-0000-0000-00000000000B")};

struct RankTable : Testing::ContainerTest {
    RankTable() {
        service = MakeRef<LeaderboardsStateService>(store, ratings);
        store->Dispatch(InitializeState::Of<LeaderboardsState>());
    }

    // Looks the pair up in the state the store holds at the moment of the call, so it sees each
    // dispatch without a frame in between.
    std::optional<int> RankOf(Core::UserId user, Core::ClassId classId) const {
        return Battle::LeaderboardStateUtil::FindRank(store->Get<LeaderboardsState>().Get(), user, classId);
    }

    // Completes the oldest ask, which must exist. It is popped before the frame is stepped, so
    // whatever is in Asks afterwards is still open; the checks for an empty queue rely on this.
    void Answer(std::vector<ClassWithRank> rows) {
        ratings->Asks.front().Answer.TrySetResult(std::move(rows));
        ratings->Asks.pop_front();
        StepFrame();
    }

    Ref<HeldRatings> ratings = MakeRef<HeldRatings>();
    Ref<LeaderboardsStateService> service;
};

TEST_F(RankTable, APairIsAskedForOnceAndMarkedWhileItIsOnItsWay) {
    service->RequestUsersRank(Other, Ranger, false);
    EXPECT_EQ(RankOf(Other, Ranger), -1);
    // The mark of -1 counts as an entry, so the second request finds the pair and sends nothing.
    service->RequestUsersRank(Other, Ranger, false);
    EXPECT_EQ(ratings->Asks.size(), 1u);

    Answer({{Ranger, 7}, {Mystic, 2}});
    EXPECT_EQ(RankOf(Other, Ranger), 7) << "the first row, for the class asked";
    // The row for the mystic was not asked for and leaves no entry, not even a mark.
    EXPECT_FALSE(RankOf(Other, Mystic));

    service->RequestUsersRank(Other, Ranger, true);
    EXPECT_EQ(RankOf(Other, Ranger), 7) << "a forced ask keeps the rank on show";
    Answer({{Ranger, 3}});
    EXPECT_EQ(RankOf(Other, Ranger), 3);

    // An empty user id is never sent to the service, not even when the ask is forced.
    service->RequestUsersRank(Core::UserId(), Ranger, true);
    EXPECT_TRUE(ratings->Asks.empty());
}

TEST_F(RankTable, SeveralClassesAskOnlyForThoseNotKnown) {
    service->RequestUsersRank(Other, Ranger, false);
    Answer({{Ranger, 4}});

    // The ranger's rank is known from the first answer, so only the other two go out, in the order
    // given here.
    service->RequestUsersRanks(Other, {Warden, Ranger, Mystic});
    ASSERT_EQ(ratings->Asks.size(), 1u);
    EXPECT_EQ(ratings->Asks.front().Classes, (std::vector{Warden, Mystic}));
    EXPECT_EQ(RankOf(Other, Warden), -1);
    // The answer has no row for the warden, and gives the mystic rank 0, which is stored as a rank
    // and is neither a mark nor an absent entry.
    Answer({{Mystic, 0}});
    EXPECT_EQ(RankOf(Other, Mystic), 0);
    EXPECT_EQ(RankOf(Other, Warden), -1) << "a class the answer lacks keeps its mark";

    // The warden is marked with -1 and the mystic has 0; both count as known, so nothing is asked.
    service->RequestUsersRanks(Other, {Warden, Mystic});
    EXPECT_TRUE(ratings->Asks.empty());
}

TEST_F(RankTable, AFailedAnswerLeavesTheMark) {
    service->RequestUsersRank(Other, Ranger, false);
    const Testing::ExpectedLog warned(LogLevel::Warning, "down");
    // Done by hand, since Answer can only complete an ask with rows. The failure ends as a warning
    // in the log and does not reach the test.
    ratings->Asks.front().Answer.TrySetException(std::runtime_error("down"));
    ratings->Asks.pop_front();
    StepFrame();
    EXPECT_EQ(RankOf(Other, Ranger), -1);
}

// Adds the controller on top of the table's fixture, for a player with two levelled classes of
// which the warden is current. The user, the service and the classes are in place before the
// controller is added, because it asks for the own ranks at its start.
struct RankController : RankTable {
    RankController() {
        group->Define(MakeRef<Model::UserIdProvider>(Self));
        group->Define(service.As<Battle::ILeaderboardsStateService>());
        const auto classes = MakeRef<State::PlayerClassState>();
        classes->CurrentClassId = Warden;
        classes->ClassLevels.Set(Warden, 3);
        classes->ClassLevels.Set(Mystic, 1);
        store->Dispatch(InitializeState(classes));
        Add<LeaderboardsStateController>();
        StepFrame();
    }
};

TEST_F(RankController, AsksForTheOwnClassesAtStartAndForThePlayersMet) {
    ASSERT_EQ(ratings->Asks.size(), 1u);
    // Every class with a level is asked for in one request, not only the current one.
    EXPECT_EQ(ratings->Asks.front().Classes, (std::vector{Warden, Mystic}));
    Answer({{Warden, 1}, {Mystic, 5}});

    store->Dispatch(
        Battle::RecentPlayerStateChangedEvent{.UserId = Other, .RecentPlayerState = {.ClassData = {.Id = Ranger}}});
    EXPECT_EQ(RankOf(Other, Ranger), -1);

    // Only the current class is asked for, although its rank 1 is already known. The ask is read
    // from the back of the queue because the one for the other player is still waiting at the
    // front.
    group->Send(Model::RequestPlayerRatingUpdate{.ForceUpdate = true});
    EXPECT_EQ(ratings->Asks.back().User, Self);
    EXPECT_EQ(ratings->Asks.back().Classes, std::vector{Warden});
}

TEST_F(RankController, AnEndedSeasonOrATooLargeTableStartsAgain) {
    // Drops the ask made at the start but not its marks: the own two classes stay in the table as
    // -1 and count towards the bound.
    ratings->Asks.clear();
    // The own two classes and these make the bound.
    for (int index = 2; index < LeaderboardsStateController::MaxEntries; ++index) {
        // A new user each time, so that each event adds an entry and none overwrites another.
        store->Dispatch(Battle::LeaderboardAddInfoEvent{.UserId = {Guid::New()}, .ClassId = Ranger, .Rank = index});
    }
    const int atBound = store->Get<LeaderboardsState>()->UserClassToRank.Count();
    store->Dispatch(
        Battle::RecentPlayerStateChangedEvent{.UserId = Other, .RecentPlayerState = {.ClassData = {.Id = Ranger}}});
    // The table is allowed to go one entry over, since its size is checked against the bound
    // before the new pair is added.
    EXPECT_EQ(store->Get<LeaderboardsState>()->UserClassToRank.Count(), atBound + 1) << "at the bound nothing goes";

    // This event finds the table past the bound, and that is what empties it.
    store->Dispatch(
        Battle::RecentPlayerStateChangedEvent{.UserId = Self, .RecentPlayerState = {.ClassData = {.Id = Warden}}});
    const Ref<LeaderboardsState> cleaned = store->Get<LeaderboardsState>();
    // Not empty, because the own classes and the player met before are asked for again straight
    // away and get their marks; the next check shows this for the other player.
    EXPECT_LT(cleaned->UserClassToRank.Count(), 5) << "past the bound the table starts again";
    EXPECT_EQ(RankOf(Other, Ranger), -1);

    const auto season = MakeRef<State::MazeSeasonProgressState>();
    season->IsCompleted = true;
    store->Dispatch(InitializeState(season));
    EXPECT_EQ(RankOf(Self, Mystic), -1) << "the season's end asks for the own classes again";
}

} // namespace
} // namespace Orvane::Client::Leaderboards

#include <iostream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "client/maze/client_maze_reward_services.h"
#include "core/ids/id_of_name.h"
#include "services/rooms/room_services.h"
#include "state/inventory/currency_state.h"
#include "state/maze/maze_progress_state.h"
#include "support/backend/backend_maze.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_rules.h"
#include "support/robustness/client_processes.h"
#include "support/robustness/signed_in_child.h"
#include "support/robustness/signed_in_kills.h"

// The floors of the maze rewarded one after another by a signed-in client of a process of its own, which is killed with
// SIGKILL at random moments: before a reward's call leaves, while the backend works on it, or while its answer and
// the change notice come back.
namespace Orvane::Robustness {
namespace {

using Testing::BackendMaze;

Core::ItemId Gold() {
    return Core::IdOf<Core::ItemId>("gold");
}

struct KilledDuringFloorRewards : Testing::SignedInKillTest {
    KilledDuringFloorRewards() : SignedInKillTest(WithoutThePass{}) {
        // Its member clears each floor at once, in five minutes of the floor's clock.
        backend.Get<BackendMaze>().EndsEachFloorIn = 300;
    }

    template <class T>
    Ref<T> Stored() {
        return meta().Get<T>(*user);
    }
    int BackendFloor() { return Stored<State::MazeProgressState>()->OpenedFloorIndex; }
    int BackendGold() { return static_cast<int>(Stored<State::CurrencyState>()->Currency.GetOrDefault(Gold())); }

    std::optional<Core::UserId> user;
};

// After every kill the backend has opened exactly the floors that it answered, each with its gold and none twice, and
// the next start on the same device finds the floor and the gold that the backend holds.
TEST_F(KilledDuringFloorRewards, NoFloorIsOpenedWithoutItsGoldOrTwice) {
    std::string floors;
    Testing::KillRounds rounds{.Child = "floors",
                               .Test = "KilledFloorRewardsChild.DISABLED_FinishesFloorAfterFloor",
                               .Folder = device / "floors",
                               .Working = "rewarding",
                               .Shortest = 0.1,
                               .Longest = 1.5};
    rounds.Started = [&](const Testing::KillRound& round) {
        if (round.IsFirst()) {
            Testing::ChooseTheFirstClass(backend, round.User);
        }
        user = round.User;
        EXPECT_EQ(round.Said("holds"), fmt::format("floor {0} gold {1}", BackendFloor(), BackendGold()))
            << "the start did not find what the backend kept";
        return true;
    };
    rounds.Killed = [&](const Testing::KillRound&) {
        const int served = backend.Get<BackendMaze>().FloorsOpened();
        EXPECT_EQ(BackendFloor(), served) << "a floor was opened that the backend did not answer, or answered twice";
        EXPECT_EQ(BackendGold(), rules().Granted[Gold()]) << "a floor's gold was lost or doubled";
        floors += fmt::format(" {0}", served);
    };
    KillAgainAndAgain("floor reward kill moments", rounds, {.Long = 50, .Short = 4});
    std::cout << "floors opened after each kill:" << floors << '\n';
}

// Run by the test above in a process of its own: signs in on the shared device, says what it found, and enters the
// highest opened floor and has it rewarded as finished, again and again, until it is killed.
TEST(KilledFloorRewardsChild, DISABLED_FinishesFloorAfterFloor) {
    using Child = Testing::SignedInChild::Child;
    Child client;
    ASSERT_NO_FATAL_FAILURE(Testing::SignedInChild::Begin(client));
    const Ref<IStore> store = Child::Store();
    const auto floor = [&] { return store->Get<State::MazeProgressState>()->OpenedFloorIndex; };
    Testing::SignedInChild::SayWhoSignedIn();
    Testing::ClientProcessChild::Reached(fmt::format(
        "holds floor {0} gold {1}", floor(), store->Get<State::CurrencyState>()->Currency.GetOrDefault(Gold())));
    Testing::KillRoundChild::WaitForTheGoAhead();
    Testing::ClientProcessChild::Reached("rewarding");
    const auto rewards = Child::Find<Client::Maze::ClientMazeRewardService>();
    const auto rooms = Child::Find<Services::IMazeRoomsMatchmakingService>();
    for (;;) {
        const auto entered = static_cast<std::uint16_t>(floor());
        const Task<Services::EnterMazeResponse> entrance = rooms->EnterAsync(entered);
        while (!entrance.IsCompleted()) {
            Testing::TestBackend::StepFrame();
        }
        const Task<Rules::MazeFloorRewards> reward =
            rewards->GiveRewardAsync(entered, {.IsSuccess = true, .IsNextFloorOpened = true});
        while (!reward.IsCompleted()) {
            Testing::TestBackend::StepFrame();
        }
        Testing::TestBackend::StepFrame();
    }
}

} // namespace
} // namespace Orvane::Robustness

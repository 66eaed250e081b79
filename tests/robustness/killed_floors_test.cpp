#include <iostream>
#include <random>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/core/world/battle_group.h"
#include "configuration/core/location_constant.h"
#include "core/container/static_group.h"
#include "core/ids/id_of_name.h"
#include "model/match/battle_ticket.h"
#include "model/maze/maze_flow_events.h"
#include "model/maze/maze_utils.h"
#include "model/screens/notification_state.h"
#include "platform/base/file.h"
#include "platform/base/time/date_time.h"
#include "platform/scene/scene.h"
#include "rules/containers/player_items_interface.h"
#include "rules/items/player_items_index.h"
#include "rules/items/player_items_transfers.h"
#include "rules/maze/maze_registry.h"
#include "rules/screens/notification_type.h"
#include "services/meta_store/event_queue.h"
#include "state/global_map/location_enter_price_state.h"
#include "state/inventory/currency_state.h"
#include "state/maze/maze_progress_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"
#include "state/rewards/enter_rewards_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/backend/backend_holdings.h"
#include "support/backend/backend_maze.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_notifications.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_users.h"
#include "support/backend/hand_play.h"
#include "support/backend/seeded_players.h"
#include "support/client_start/tutorial_client.h"
#include "support/robustness/client_processes.h"
#include "support/robustness/signed_in_child.h"
#include "support/robustness/signed_in_kills.h"

// Floors of the maze entered for their fee, ended and rewarded, one after another, by a signed-in client of a process
// of its own, which is killed with SIGKILL at random moments: while the fee is set aside and paid, while the backend
// seats it, while it stands on the floor, and while the reward's call and its answer travel. The backend lets the
// player in by the shared rules, ends each floor as the member that computes it would, and rewards it by the shared
// reward rule.
namespace Orvane::Robustness {
namespace {

using Testing::BackendMaze;
using Testing::ClientProcess;
using Testing::Holdings;
using Testing::Said;
namespace ClientProcessChild = Testing::ClientProcessChild;
namespace SignedInChild = Testing::SignedInChild;

Core::ItemId Item(std::string_view name) {
    return Core::IdOf<Core::ItemId>(name);
}

// The floors cost gold and ore in turn; a long round spends all of the ore.
constexpr int SuppliedGold = 400;
constexpr std::uint32_t SuppliedOre = 400;

struct KilledDuringFloors : Testing::SignedInKillTest {
    KilledDuringFloors() : SignedInKillTest(WithoutThePass{}) { backend.Get<BackendMaze>(); }
    BackendMaze& Maze() { return backend.Get<BackendMaze>(); }

    void Supply(Core::UserId player) {
        Testing::BackendOperation working(rules(), player);
        Rules::RouteToInventoryOrStorage(working.Items(), {{.Id = Item("iron_ore"), .Count = SuppliedOre}}, 0, "", "");
        working.Store().Dispatch(State::PlayerCurrencyChangedEvent{.Id = Item("gold"), .Delta = SuppliedGold});
        working.Commit();
    }

    // While the client is on it, the floor of its room ends after a while of fighting, as its member would end it at
    // the altar: in time or not, at random.
    void FightTheFloor(ClientProcess& client, Core::UserId player, double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            Testing::TestBackend::Serve(std::chrono::milliseconds(10));
            const BackendMaze::FloorRun* run = Maze().RunOf(player);
            if (run && !run->Result && Said(client, "room") == std::to_string(run->Seat.RoomId)) {
                Maze().CompleteFloor(player, std::uniform_real_distribution<float>(200, 520)(random));
            }
        }
    }

    // The part of the holdings that the backend did not make is the fees that the client paid by itself: of each item
    // that fees take, a whole number of fees, and no more than the fees of the floors it was let into.
    void ExpectOnlyRewardsAndFees(Core::UserId player) {
        Holdings made = start;
        Testing::Add(made, rules().Granted);
        const Holdings paid = Testing::Difference(made, Testing::HoldingsOf(meta(), player));
        const Rules::MazeEntry& maze = rules().Get<Rules::MazeRegistry>()->GetSingleton();
        Holdings due;
        for (const std::uint16_t floor : Maze().EnteredFloors) {
            const Configuration::CurrencyItem fee = Model::MazeUtils::GetMazeFloorCost(maze, floor);
            due[fee.Id] += fee.Count;
        }
        for (const auto& [id, count] : paid) {
            EXPECT_TRUE(due.contains(id) && count > 0 && count % 10 == 0 && count <= due.at(id))
                << "the stored items differ from the rewards and fees by " << Testing::ToString(paid) << ", while "
                << Testing::ToString(due) << " was due for the floors entered";
        }
        EXPECT_LE(Maze().Rewarded, Maze().Completed);
        EXPECT_LE(Maze().Completed, Maze().Entered);
        const State::MazeProgressState& progress = *meta().Get<State::MazeProgressState>(player);
        EXPECT_EQ(progress.OpenedFloorIndex, Maze().FloorsOpened()) << "a floor opened without its items, or twice";
        feesPaid = Testing::ToString(paid);
    }

    Holdings start;
    std::string feesPaid;
};

// After every kill the backend holds its start, what the floors' rewards gave, less whole fees, no more than those of
// the floors entered; no floor is rewarded that did not end, and each floor opened has had its items once. The next
// start finds what the backend holds.
TEST_F(KilledDuringFloors, NothingIsLostOrDoubled) {
    std::string counts;
    Testing::KillRounds rounds{.Child = "floors",
                               .Test = "KilledFloorsChild.DISABLED_EntersFloorAfterFloor",
                               .Folder = device / "floors",
                               .Working = "entering",
                               .Shortest = 2,
                               .Longest = 12};
    // The first start only makes the player, who then gets what the fees take.
    rounds.Started = [&](const Testing::KillRound& round) {
        if (round.IsFirst()) {
            return false;
        }
        EXPECT_EQ(round.Said("holds"), Testing::ToString(Testing::HoldingsOf(meta(), round.User)))
            << "the start did not find what the backend kept";
        return true;
    };
    rounds.Work = [&](const Testing::KillRound& round, double seconds) {
        FightTheFloor(round.Client, round.User, seconds);
    };
    rounds.Killed = [&](const Testing::KillRound& round) {
        if (round.IsFirst()) {
            Supply(round.User);
            start = Testing::HoldingsOf(meta(), round.User);
            return;
        }
        ExpectOnlyRewardsAndFees(round.User);
        counts += fmt::format(" {0}/{1}/{2} paid {3} (from {4})", Maze().Entered, Maze().Completed, Maze().Rewarded,
                              feesPaid, round.Said("in").value_or("?"));
    };
    KillAgainAndAgain("floor kill moments", rounds, {.Long = 40, .Short = 4});
    std::cout << "floors entered / ended / rewarded and the fees paid, after each kill:" << counts << '\n';
}

// Serves a window of the game for hand play of the maze's floors against this backend: choose a class and a name and
// close the window; the next start comes to the camp past the tutorial with what the fees take. From the map's tower a
// floor is entered for its fee; the member stands in for the fight and ends the floor 30 s after the player was let
// in, with 5 minutes on its clock, so that its result and reward come as they would.
TEST_F(KilledDuringFloors, DISABLED_ServesAWindowForHandPlay) {
    std::map<std::uint16_t, std::chrono::steady_clock::time_point> letIn;
    Testing::ServeForHandPlay(
        backend, device / "online_settings.json",
        [&](Core::UserId player, const std::vector<Core::UserId>&) {
            StoreEvents events = Testing::ThroughTheTutorialInTheCamp();
            events.push_back(
                State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation});
            meta().Change(player, events, Testing::BackendMetaStore::Notice::Withheld);
            Supply(player);
        },
        [&](const std::vector<Core::UserId>& made) {
            const auto now = std::chrono::steady_clock::now();
            for (const Core::UserId player : made) {
                const BackendMaze::FloorRun* run = Maze().RunOf(player);
                if (!run || run->Rewards) {
                    continue;
                }
                const auto [at, isNew] = letIn.try_emplace(run->Seat.RoomId, now);
                if (now - at->second > std::chrono::seconds(30)) {
                    const Rules::MazeFloorCompletionResult result = Maze().CompleteFloor(player, 300);
                    std::fprintf(stdout, "floor %d ended: success %d, next floor opened %d\n", run->FloorIndex + 1,
                                 result.IsSuccess, result.IsNextFloorOpened);
                    std::fflush(stdout);
                }
            }
        });
}

// Run by the test above in a process of its own: signs in on the shared device, at home past the tutorial, says what it
// holds and, once the test has looked, enters the highest opened floor or, by the seed, one below it, again and again:
// the fee set aside as the tower sets it, the entrance asked for, the floor stood on until its end is rewarded.
TEST(KilledFloorsChild, DISABLED_EntersFloorAfterFloor) {
    using Child = SignedInChild::Child;
    ASSERT_FALSE(ClientProcessChild::Name().empty());
    Child client;
    SignedInChild::StartAtHome(client);
    ASSERT_FALSE(Child::HasFatalFailure());
    // What the arrival stores is stored first.
    const auto queue = Child::Find<Services::MetaStoreEventSourcingMiddleware>();
    Child::StepUntil([&] { return queue->EventsSent() == queue->EventsQueued(); }, 6000);
    const Ref<IStore> store = Child::Store();
    SignedInChild::SayWhoSignedIn();
    ClientProcessChild::Reached("holds " + Testing::ToString(Testing::HoldingsOf(*store)));
    ClientProcessChild::Reached("in " + Scenes::Active().Name());
    Testing::KillRoundChild::WaitForTheGoAhead();
    ClientProcessChild::Reached("entering");
    std::mt19937_64 random(Testing::KillRoundChild::Seed());
    const Rules::MazeEntry& maze = Child::Find<Rules::MazeRegistry>()->GetSingleton();
    const auto room = [] {
        const Handle<Battle::BattleGroup> battle = Child::CurrentBattle();
        const Ref<Model::BattleTicket> ticket = battle ? battle->Cast<Model::BattleTicket>() : nullptr;
        return ticket && Scenes::Active().Name().starts_with("maze_") ? ticket->MatchId : 0;
    };
    const Ref<Rules::IPlayerItems> items = Child::Find<Rules::IPlayerItems>();
    const auto holdsTheFee = [&](int floor) {
        const Configuration::CurrencyItem price =
            Model::MazeUtils::GetMazeFloorCost(maze, static_cast<std::uint16_t>(floor));
        return Rules::HoldsTheFee(*items, price.Id, price.Count);
    };
    for (;;) {
        const std::uint64_t before = room();
        const int opened = store->Get<State::MazeProgressState>()->OpenedFloorIndex;
        int drawn = std::uniform_int_distribution<int>(0, 3)(random) == 0
                        ? std::uniform_int_distribution<int>(0, opened)(random)
                        : opened;
        // The tower's button enters no floor whose fee the player does not hold: the floors take gold and ore in turn,
        // and a long round spends the ore first. The highest floor below the drawn one whose fee it holds is entered
        // instead, and the client waits to be killed when it holds none.
        while (drawn >= 0 && !holdsTheFee(drawn)) {
            --drawn;
        }
        if (drawn < 0) {
            ClientProcessChild::Reached("no fee held");
            for (;;) {
                Child::StepFrame();
            }
        }
        const auto floor = static_cast<std::uint16_t>(drawn);
        const Configuration::CurrencyItem price = Model::MazeUtils::GetMazeFloorCost(maze, floor);
        store->Dispatch(State::SetMazeEntranceFeeEvent{.Price = {.Id = price.Id, .Count = price.Count}});
        StaticGroup::Instance()->Send(Model::MazeEntranceRequested::WithFloorIndex(floor));
        Child::StepUntil([&] { return Child::InBattle() && room() != 0 && room() != before; }, 6000);
        Child::WaitForTheLocation();
        ClientProcessChild::Reached(fmt::format("room {0}", room()));
        Child::StepUntil(
            [&] {
                return store->Get<Model::NotificationState>()->ActiveNotification ==
                       Rules::NotificationType::MazeResult;
            },
            60000);
        ClientProcessChild::Reached(fmt::format("rewarded floor {0}", floor));
    }
}

} // namespace
} // namespace Orvane::Robustness

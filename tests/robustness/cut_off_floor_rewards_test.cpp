#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <map>
#include <optional>
#include <random>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "client/maze/client_maze_reward_services.h"
#include "client/start/first_scene_activator.h"
#include "core/errors/exception_data.h"
#include "core/ids/id_of_name.h"
#include "model/maze/maze_utils.h"
#include "model/user/user_storage.h"
#include "platform/scene/scene.h"
#include "rules/items/player_items_transfers.h"
#include "rules/maze/maze_registry.h"
#include "services/contracts/meta.maze.public.pb.h"
#include "services/rooms/room_services.h"
#include "state/inventory/currency_state.h"
#include "state/maze/maze_progress_state.h"
#include "state/player/player_location_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/backend/backend_maze.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_rules.h"
#include "support/backend/test_backend.h"
#include "support/client_start/client_start.h"
#include "support/robustness/long_runs.h"

namespace Orvane::Robustness {
namespace {

Core::ItemId Gold() {
    return Core::IdOf<Core::ItemId>("gold");
}

// A player who has not chosen a class yet starts in the class selection; one who has, in a location.
bool IsFirstSceneChosen() {
    return Testing::ClientStartTest::Find<Client::FirstSceneActivator::Completed>() ||
           Scenes::Active().Name() == "ClassSelection";
}

// Floors finished one after another by a signed-in client that is cut off at a random moment of each floor's reward:
// before its call leaves, while the backend works on it, while the answer comes back, or once the client has it. The
// backend stores a floor's end as it would, opening the next floor and paying its gold in one change. After every cut a
// start on the same device signs in as the same player, finds what the backend holds, and the backend holds exactly
// what the floors it answered gave: no floor opened without its gold, and none paid twice.
struct CutOffDuringFloorRewards : Testing::ClientStartTest {
    CutOffDuringFloorRewards() {
        ServeTheClient(backend);
        // Its member clears each floor at once, in five minutes of the floor's clock.
        backend.Get<Testing::BackendMaze>().EndsEachFloorIn = 300;
    }

    template <class T>
    Ref<T> Stored(Core::UserId player) {
        return backend.Get<Testing::BackendMetaStore>().Get<T>(player);
    }
    int BackendFloor() { return Stored<State::MazeProgressState>(user)->OpenedFloorIndex; }
    int BackendGold() { return static_cast<int>(Stored<State::CurrencyState>(user)->Currency.GetOrDefault(Gold())); }

    void ArriveInTheFirstScene() {
        StepWithBackendUntil(IsFirstSceneChosen);
        StepUntilFirstScene();
        ASSERT_FALSE(Find<Core::ExceptionData>()) << Find<Core::ExceptionData>()->ErrorMessage;
    }

    void FindsWhatTheBackendHolds() {
        EXPECT_EQ(BackendFloor(), Served()) << "a floor was opened that the backend did not answer, or answered twice";
        EXPECT_EQ(BackendGold(), startGold + backend.Get<Testing::BackendRules>().Granted[Gold()])
            << "a floor's gold was lost or doubled";
        StepWithBackendUntil(
            [&] { return Store()->Get<State::MazeProgressState>()->OpenedFloorIndex == BackendFloor(); });
        EXPECT_EQ(static_cast<int>(Store()->Get<State::CurrencyState>()->Currency.GetOrDefault(Gold())), BackendGold());
    }

    int Served() { return backend.Get<Testing::BackendMaze>().FloorsOpened(); }
    std::size_t Answered() {
        return backend.Calls(meta::goodspack::public_::MazeRewardPublicService::GiveReward).size();
    }

    // The backend seats nobody on a floor whose fee the player does not hold. The client pays a fee only once it
    // stands on the floor, which it never does here, so holding the largest fee of each item that the floors up to the
    // last one take lets it into every floor.
    void HoldTheFees(int lastFloor) {
        Testing::BackendRules& rules = backend.Get<Testing::BackendRules>();
        const Rules::MazeEntry& maze = rules.Get<Rules::MazeRegistry>()->GetSingleton();
        std::map<Core::ItemId, int> largest;
        for (int floor = 0; floor <= lastFloor; ++floor) {
            const Configuration::CurrencyItem fee =
                Model::MazeUtils::GetMazeFloorCost(maze, static_cast<std::uint16_t>(floor));
            largest[fee.Id] = std::max(largest[fee.Id], static_cast<int>(fee.Count));
        }
        Testing::BackendOperation working(rules, user);
        for (const auto& [item, count] : largest) {
            if (item == Gold()) {
                working.Store().Dispatch(State::PlayerCurrencyChangedEvent{.Id = item, .Delta = count});
            } else {
                Rules::RouteToInventoryOrStorage(working.Items(),
                                                 {{.Id = item, .Count = static_cast<std::uint32_t>(count)}}, 0, "", "");
            }
        }
        working.Commit();
    }

    Testing::TestBackend backend;
    Core::UserId user;
    int startGold = 0;
};

TEST_F(CutOffDuringFloorRewards, LoseAndDoubleNothing) {
    const int cuts = Testing::IsLongRun() ? 100 : 6;
    std::mt19937_64 random(Testing::SeedOfThisRun("floor reward cuts"));
    StartSignedIn(backend);
    ArriveInTheFirstScene();
    user = Find<Model::UserStorage>()->CurrentUserAuthResult.UserId;
    // A floor's reward goes to the player's class. Past the tutorial and on the map, each start begins there.
    Testing::ChooseTheFirstClass(backend, user);
    backend.Get<Testing::BackendMetaStore>().Change(
        user, {State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation},
               State::TutorialCompletedEvent{}, State::GlobalMapIsActiveStateChangedEvent{.IsActive = true}});
    HoldTheFees(cuts);
    startGold = BackendGold();
    // Where each cut falls: before the call leaves or while the backend works on it, once the backend has answered and
    // the answer travels, or once the client has it.
    enum Moment { BeforeTheAnswer, WhileTheAnswerTravels, AfterTheAnswer };
    std::map<Moment, int> cutAt;
    for (int cut = 1; cut <= cuts && !HasFailure(); ++cut) {
        SCOPED_TRACE(fmt::format("cut {0}", cut));
        const int floor = Store()->Get<State::MazeProgressState>()->OpenedFloorIndex;
        const Task<Services::EnterMazeResponse> entrance =
            Find<Services::IMazeRoomsMatchmakingService>()->EnterAsync(floor);
        StepWithBackendUntil([&] { return entrance.IsCompleted(); });
        const std::size_t asked = Answered();
        const Task<Rules::MazeFloorRewards> reward = Find<Client::Maze::ClientMazeRewardService>()->GiveRewardAsync(
            static_cast<std::uint16_t>(floor), {.IsSuccess = true, .IsNextFloorOpened = true});
        const auto moment = static_cast<Moment>(std::uniform_int_distribution<int>(0, 2)(random));
        if (moment == BeforeTheAnswer) {
            // The backend answers within a few frames of the call, and the client reads the answer many frames later.
            const int frames = std::uniform_int_distribution<int>(0, 3)(random);
            for (int frame = 0; frame < frames; ++frame) {
                Testing::TestBackend::StepFrame();
            }
        } else if (moment == WhileTheAnswerTravels) {
            // The backend is served by itself after each frame, and the cut falls as soon as it has answered: the
            // answer is on its way, and the client has not read it.
            for (int frame = 0; frame < 20'000 && Answered() == asked && !reward.IsCompleted(); ++frame) {
                Testing::TestBackend::Serve(std::chrono::milliseconds(1));
                if (Answered() == asked) {
                    Testing::TestBackend::StepFrame();
                }
            }
        } else {
            StepWithBackendUntil([&] { return reward.IsCompleted(); });
            const int frames = std::uniform_int_distribution<int>(0, 5)(random);
            for (int frame = 0; frame < frames; ++frame) {
                Testing::TestBackend::StepFrame();
            }
        }
        // Told by where the answer is when the cut falls, not by what was aimed at.
        cutAt[reward.IsCompleted() ? AfterTheAnswer
              : Answered() > asked ? WhileTheAnswerTravels
                                   : BeforeTheAnswer] += 1;
        StartAgain(OnlineSettings(backend));
        ArriveInTheFirstScene();
        ASSERT_EQ(Find<Model::UserStorage>()->CurrentUserAuthResult.UserId, user) << "the device forgot its player";
        FindsWhatTheBackendHolds();
    }
    std::cout << Served() << " floors rewarded over " << cuts << " cuts: " << cutAt[BeforeTheAnswer]
              << " before the backend answered, " << cutAt[WhileTheAnswerTravels] << " while its answer travelled, "
              << cutAt[AfterTheAnswer] << " after the client had it\n";
}

} // namespace
} // namespace Orvane::Robustness

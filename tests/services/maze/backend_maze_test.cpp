#include <gtest/gtest.h>

#include "battle/core/maze/maze_templates.h"
#include "battle/core/maze/systems/module.h"
#include "core/ids/id_of_name.h"
#include "core/network/core_codecs.h"
#include "services/contracts/matches.maze.public.pb.h"
#include "services/contracts/meta.maze.public.pb.h"
#include "services/grpc/rpc_exception.h"
#include "state/classes/module.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"
#include "state/containers/module.h"
#include "state/equipment/module.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/load_handler.h"
#include "state/inventory/module.h"
#include "state/maze/maze_progress_state.h"
#include "state/maze/module.h"
#include "support/backend/backend_holdings.h"
#include "support/backend/backend_maze.h"
#include "support/backend/backend_rules.h"
#include "support/backend/online_store_test_fixture.h"
#include "support/backend/wire_bytes.h"
#include "support/built_content/built_content.h"
#include "support/relay/loopback_relay.h"

// The test backend's maze as a client reaches it: the paths and the bytes of the requests and answers are written here
// by hand from the tables of the maze's entrance and reward, and each floor pays as the shared rules of the sample
// game's maze say: 120 experience on floor 0 and 140 on floor 1; 25 gold and 2 ingots the first time floor 0 is done,
// 30 gold and 2 ingots for floor 1.
namespace Orvane {
namespace {

namespace Rooms = matches::mazerooms::public_;
namespace Rewards = meta::goodspack::public_;
using Testing::FromHex;
using Testing::Holdings;

constexpr const char* EnterPath = "/matches.mazerooms.public.MazeRoomsPublicService/Enter";
constexpr const char* RewardPath = "/meta.goodspack.public.MazeRewardPublicService/GiveReward";

Core::ItemId Item(std::string_view name) {
    return Core::IdOf<Core::ItemId>(name);
}

struct BackendMazeFloors : Testing::OnlineStoreTest {
    BackendMazeFloors() {
        TypeRegistry::AddModule("orvane.state.containers", &State::RegisterContainerStateTypes);
        TypeRegistry::AddModule("orvane.state.inventory", &State::RegisterInventoryStateTypes);
        TypeRegistry::AddModule("orvane.state.equipment", &State::RegisterEquipmentStateTypes);
        TypeRegistry::AddModule("orvane.state.classes", &State::RegisterClassStateTypes);
        TypeRegistry::AddModule("orvane.state.maze", &State::RegisterMazeStateTypes);
        Core::RegisterCoreCodecs();
        TypeRegistry::AddModule("orvane.battle.maze", &Battle::RegisterMazeBattleTypes);
        StartOnline();
        Testing::MountBuiltContent();
        Server().Change(user, State::PlayerInventoryLoadHandler().GetCreateEvents());
        Testing::ChooseTheFirstClass(backend, user);
        playerClass = Server().Get<State::PlayerClassState>(user)->CurrentClassId;
        Maze();
    }

    Testing::BackendMaze& Maze() { return backend.Get<Testing::BackendMaze>(); }

    // Sends the bytes to the path as they are, and gives the answer, or what refused it.
    template <class Request, class Response>
    Response Call(const char* path, std::string_view requestHex) {
        Request request;
        EXPECT_TRUE(request.ParseFromString(FromHex(requestHex))) << path;
        return Await(connector->Call(Services::UnaryMethod<Request, Response>{{path}}, request));
    }
    Rooms::EnterMazeResponse Enter(std::string_view requestHex) {
        return Call<Rooms::EnterMazeRequest, Rooms::EnterMazeResponse>(EnterPath, requestHex);
    }
    std::string Reward(std::string_view requestHex) {
        return Testing::Hex(
            Call<Rewards::GiveRewardRequest, Rewards::GiveRewardResponse>(RewardPath, requestHex).SerializeAsString());
    }
    Services::StatusCode RefusalOfReward(std::string_view requestHex) {
        try {
            Reward(requestHex);
        } catch (const Services::RpcException& refused) {
            return refused.Code;
        }
        return Services::StatusCode::OK;
    }

    Holdings Held() { return Testing::HoldingsOf(Server(), user); }
    // The experience of each reward given so far, as the rule worked it out for the player's class.
    std::vector<int> Experience() {
        std::vector<int> given;
        for (const Rules::MazeFloorRewards& rewards : Maze().Rewards) {
            EXPECT_EQ(rewards.ClassExperienceDeltas.ClassId, playerClass);
            EXPECT_EQ(rewards.ClassExperienceDeltas.TotalExperienceDelta, rewards.ExperienceReward);
            given.push_back(rewards.ExperienceReward);
        }
        return given;
    }
    const State::MazeProgressState& Progress() { return *Server().Get<State::MazeProgressState>(user); }

    Core::ClassId playerClass;
};

TEST_F(BackendMazeFloors, EntersOnlyOpenedFloorsOnStagesOfItsBiomesWithASeatOfItsOwn) {
    // EnterMazeRequest: field 1 the floor, an int32. The answer's field 2 is the refusal.
    EXPECT_EQ(Testing::Hex(Enter("08 01").SerializeAsString()), "10 01") << "floor 1 is not open yet";
    EXPECT_EQ(Testing::Hex(Enter("08 ff ff ff ff ff ff ff ff ff 01").SerializeAsString()), "10 01");
    EXPECT_EQ(Maze().Entered, 0);

    // Field 1 the entrance: 1 the seat, 2 the stages (packed), 3 the rank, which is the floor.
    const Rooms::EnterMazeResponse entered = Enter("");
    ASSERT_TRUE(entered.has_entrancedata());
    const Rooms::MazeEntranceData& floor = entered.entrancedata();
    EXPECT_EQ(
        std::vector(floor.locations().begin(), floor.locations().end()),
        (std::vector{Core::IdOf<Core::LocationId>("maze_stair").Value, Core::IdOf<Core::LocationId>("maze_vault").Value,
                     Core::IdOf<Core::LocationId>("maze_sanctum").Value}));
    EXPECT_EQ(floor.locationrank(), 0u);
    ASSERT_TRUE(Maze().RunOf(user));
    EXPECT_EQ(floor.connection().roomid(), Maze().RunOf(user)->Seat.RoomId);
    EXPECT_EQ(floor.connection().memberid(), Maze().RunOf(user)->Seat.MemberId);

    // In the room, the member that computes the floor has put up its object; at the floor's end it tells this player
    // how the floor went.
    const Ref<Relay::NetworkClient> player = Maze().Relay().Join(Maze().RunOf(user)->Seat);
    const Relay::NetworkObjectId object = Maze().RunOf(user)->Floor;
    EXPECT_TRUE(player->Reader.GetCreatedObjectsInCurrentUpdate().Contains(object)) << "the room has no floor";
    Maze().CompleteFloor(user, 481);
    const auto told = Testing::LoopbackRelay::Receive(*player).GetModifiedStructures<Battle::MazeFloorCompletedList>(
        Battle::MazeFloorTemplate::FloorCompleted);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].Data, (Battle::MazeFloorCompletedList{
                                {.Target = user, .Duration = 481, .IsSuccess = false, .IsNewRecord = true}}))
        << "eight minutes are floor 0's time";
    player->Dispose();
}

TEST_F(BackendMazeFloors, RewardsEachEndedRunOnceByTheSharedRule) {
    // GiveRewardRequest: 1 the floor, 2 success, 3 the next floor opened, 4 a new record, 5 the death stage (-1 none).
    const char* firstFloorDone = "10 01 18 01 20 01 28 ff ff ff ff ff ff ff ff ff 01";
    EXPECT_EQ(RefusalOfReward(firstFloorDone), Services::StatusCode::FailedPrecondition) << "no floor was run";

    ASSERT_TRUE(Enter("").has_entrancedata());
    EXPECT_EQ(RefusalOfReward(firstFloorDone), Services::StatusCode::FailedPrecondition) << "the floor goes on";
    const Holdings before = Held();
    const Rules::MazeFloorCompletionResult done = Maze().CompleteFloor(user, 300);
    EXPECT_TRUE(done.IsSuccess && done.IsNewRecord && done.IsNextFloorOpened);
    EXPECT_EQ(Progress().OpenedFloorIndex, 1);
    EXPECT_EQ(Progress().FloorToRecord.GetOrDefault(0), 300.0f);
    const std::string gain = Testing::ToString({{Item("gold"), 25}, {Item("iron_ingot"), 2}});
    EXPECT_EQ(Testing::ToString(Testing::Difference(Held(), before)), gain) << "the floor's end and its reward are one";
    EXPECT_EQ(Experience(), std::vector{120});
    EXPECT_NE(Server().Get<State::PlayerClassProgressState>(user)->ClassLevelExperiences.GetOrDefault(playerClass), 0);

    // GiveRewardResponse: 1 the common item (gold, 25), 3 the milestone (2 ingots), 4 the experience, 5 the class's
    // deltas; no rare item on floor 0. Asked again, as a client that lost the answer asks, it is told again.
    const std::string answer = Reward(firstFloorDone);
    EXPECT_EQ(answer.substr(0, 2), "0a");
    EXPECT_NE(answer.find("20 78 2a"), std::string::npos) << "experience 120, then the deltas: " << answer;
    EXPECT_EQ(Reward(firstFloorDone), answer);
    EXPECT_EQ(Testing::ToString(Testing::Difference(Held(), before)), gain) << "a floor paid twice";
    EXPECT_EQ(RefusalOfReward("08 01 28 02"), Services::StatusCode::FailedPrecondition) << "a floor not run";

    // A replay of floor 0, faster: what the client claims of it does not count; experience only.
    ASSERT_TRUE(Enter("").has_entrancedata());
    const Holdings beforeReplay = Held();
    const Rules::MazeFloorCompletionResult replay = Maze().CompleteFloor(user, 200);
    EXPECT_TRUE(replay.IsSuccess && replay.IsNewRecord && !replay.IsNextFloorOpened);
    Reward(firstFloorDone);
    EXPECT_TRUE(Held() == beforeReplay) << "a replay gave items";
    EXPECT_EQ(Experience(), (std::vector{120, 120}));
    EXPECT_EQ(Progress().OpenedFloorIndex, 1);

    // A give-up on floor 1's second stage: a quarter of 140, and nothing else, however often it is told.
    ASSERT_TRUE(Enter("08 01").has_entrancedata());
    const char* gaveUpInTheSecondStage = "08 01 28 01";
    const std::string gaveUp = Reward(gaveUpInTheSecondStage);
    EXPECT_EQ(Reward(gaveUpInTheSecondStage), gaveUp);
    EXPECT_EQ(Experience(), (std::vector{120, 120, 35}));
    EXPECT_EQ(Progress().OpenedFloorIndex, 1);
    EXPECT_EQ(Maze().Rewarded, 3);
    Settle();
    EXPECT_EQ(Testing::ToString(Testing::HoldingsOf(*store)), Testing::ToString(Held()))
        << "the client was not told of the change";
}

} // namespace
} // namespace Orvane

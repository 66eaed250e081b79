#include <gtest/gtest.h>

#include "battle/core/maze/maze_templates.h"
#include "battle/core/maze/systems/module.h"
#include "configuration/registry/config_serializer.h"
#include "core/ids/id_of_name.h"
#include "core/network/core_codecs.h"
#include "rules/items/player_items_transfers.h"
#include "rules/maze/maze_season_registry.h"
#include "services/contracts/matches.maze.public.pb.h"
#include "services/contracts/matches.ratings.public.pb.h"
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
#include "state/player/module.h"
#include "state/player/player_state.h"
#include "support/backend/backend_holdings.h"
#include "support/backend/backend_maze.h"
#include "support/backend/backend_ratings.h"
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
constexpr const char* TimeBoardPath = "/matches.ratings.public.RatingsPublicService/GetTimeLeaderboard";
constexpr const char* FloorBoardPath = "/matches.ratings.public.RatingsPublicService/GetFloorLeaderboard";
constexpr const char* ClassBoardPath = "/matches.ratings.public.RatingsPublicService/GetFloorLeaderboardByClass";
constexpr const char* RanksPath = "/matches.ratings.public.RatingsPublicService/GetAllRanksForUser";
constexpr const char* SeasonPath = "/matches.ratings.public.RatingsPublicService/GetMazeSeasonParameters";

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
        TypeRegistry::AddModule("orvane.state.player", &State::RegisterPlayerStateTypes);
        Core::RegisterCoreCodecs();
        TypeRegistry::AddModule("orvane.battle.maze", &Battle::RegisterMazeBattleTypes);
        StartOnline();
        Testing::MountBuiltContent();
        Server().Change(user, State::PlayerInventoryLoadHandler().GetCreateEvents());
        Testing::ChooseTheFirstClass(backend, user);
        playerClass = Server().Get<State::PlayerClassState>(user)->CurrentClassId;
        GiveTheFees();
        Maze();
    }

    // The floors' fees, which the client pays by itself once it stands on a floor: floor 0 takes 10 gold, floor 1 ten
    // ore.
    void GiveTheFees() {
        Server().Change(user, {State::PlayerCurrencyChangedEvent{.Id = Item("gold"), .Delta = 100}});
        Testing::BackendOperation supplies(backend.Get<Testing::BackendRules>(), user);
        Rules::RouteToInventoryOrStorage(supplies.Items(), {State::Item{.Id = Item("iron_ore"), .Count = 20}}, 0, "",
                                         "");
        supplies.Commit();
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

// A floor whose fee the player does not hold is refused before anyone is seated, and the refusal changes nothing.
TEST_F(BackendMazeFloors, RefusesAFloorWhoseFeeThePlayerDoesNotHoldBeforeSeatingAnyone) {
    Server().Change(user, {State::PlayerCurrencyChangedEvent{.Id = Item("gold"), .Delta = -95}});
    const Holdings before = Held();
    EXPECT_EQ(Testing::Hex(Enter("").SerializeAsString()), "10 01") << "5 gold of floor 0's 10";
    EXPECT_EQ(Maze().Entered, 0);
    EXPECT_FALSE(Maze().RunOf(user)) << "the player was seated";
    EXPECT_TRUE(Held() == before) << "the refusal changed what the player holds";
    Server().Change(user, {State::PlayerCurrencyChangedEvent{.Id = Item("gold"), .Delta = 5}});
    EXPECT_TRUE(Enter("").has_entrancedata()) << "the whole fee is held";
    EXPECT_EQ(Maze().Entered, 1);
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

// The boards and the season, as the tower asks for them: from what the backend holds of its players, with the paths
// and the bytes of the ratings' table. A player is on a floor's board once it has a time there, and on the floor
// boards with its deepest floor cleared.
TEST_F(BackendMazeFloors, BoardsRanksAndTheSeasonComeFromWhatTheBackendHolds) {
    backend.Get<Testing::BackendRatings>();
    using Board = matches::ratings::public_::GetTimeLeaderboardResponse;
    using Floors = matches::ratings::public_::GetFloorLeaderboardResponse;
    using Ranks = matches::ratings::public_::GetAllRanksForUserResponse;
    const auto board = [&](std::string_view requestHex) {
        return Call<matches::ratings::public_::GetTimeLeaderboardRequest, Board>(TimeBoardPath, requestHex);
    };
    const std::string me = Testing::Hex(user.Guid.ToByteString());
    const std::string warden = Testing::Varint(playerClass.Value);
    // GetAllRanksForUserRequest: 1 the user's 16 bytes, 2 the classes, packed; the class asked twice.
    const std::string asked = fmt::format("0a 10 {0} 12 {1:02x} {2} {2}", me, 2 * (warden.size() + 1) / 3, warden);
    const auto ranks = [&] {
        return Testing::Hex(
            Call<matches::ratings::public_::GetAllRanksForUserRequest, Ranks>(RanksPath, asked).SerializeAsString());
    };
    EXPECT_EQ(Testing::Hex(board("").SerializeAsString()), "") << "nobody has a time yet";
    EXPECT_EQ(ranks(), "") << "nobody is on a board yet";

    Server().Change(user, {State::NameChangedEvent{.Name = "Wren"}});
    ASSERT_TRUE(Enter("").has_entrancedata());
    Maze().CompleteFloor(user, 75.5f);
    // TimeLeaderboardEntry: 1 the user, 2 whole seconds, 3 the class (1 id, 2 level, 3 rank), 4 the name.
    const State::PlayerClassState& classes = *Server().Get<State::PlayerClassState>(user);
    const int level = classes.ClassLevels.GetOrDefault(playerClass);
    const int rank = classes.ClassRanks.GetOrDefault(playerClass);
    ASSERT_TRUE(level > 0 && level < 128 && rank > 0 && rank < 128);
    const std::string row = fmt::format("0a 10 {0} 10 4b 1a {1:02x} 08 {2} 10 {3:02x} 18 {4:02x} 22 04 57 72 65 6e", me,
                                        (warden.size() + 1) / 3 + 5, warden, level, rank);
    EXPECT_EQ(Testing::Hex(board("").SerializeAsString()), fmt::format("0a {0:02x} {1}", (row.size() + 1) / 3, row));
    EXPECT_EQ(board("08 01").users_size(), 0) << "floor 1 was never cleared";
    // ClassWithRank: 1 the class, 2 the place from 0, which as 0 is not written; the class is answered once.
    EXPECT_EQ(ranks(), fmt::format("0a {0:02x} 08 {1}", (warden.size() + 1) / 3 + 1, warden));

    // Another player, faster on floor 0, comes first on its board, and on the floor boards, of all and of the class.
    const Core::UserId other = users.Register();
    Testing::ChooseTheFirstClass(backend, other);
    Server().Change(other, {State::MazeFloorRecordChangedEvent{.FloorIndex = 0, .Record = 60}});
    const Board times = board("");
    ASSERT_EQ(times.users_size(), 2);
    EXPECT_EQ(times.users(0).user_id(), other.Guid.ToByteString());
    EXPECT_EQ(times.users(0).completion_time_seconds(), 60);
    for (const auto& [path, requestHex] :
         {std::pair{FloorBoardPath, std::string()}, std::pair{ClassBoardPath, "08 " + warden}}) {
        const Floors floors = Call<matches::ratings::public_::GetFloorLeaderboardRequest, Floors>(path, requestHex);
        ASSERT_EQ(floors.users_size(), 2) << path;
        EXPECT_EQ(floors.users(1).user_id(), user.Guid.ToByteString()) << path;
        EXPECT_EQ(floors.users(1).floor(), 0);
        EXPECT_EQ(floors.users(1).completion_time_seconds(), 75);
    }
    const auto nobodys = Call<matches::ratings::public_::GetFloorLeaderboardRequest, Floors>(ClassBoardPath, "08 01");
    EXPECT_EQ(nobodys.users_size(), 0) << "a class nobody plays";
    EXPECT_EQ(ranks(), fmt::format("0a {0:02x} 08 {1} 10 01", (warden.size() + 1) / 3 + 3, warden));

    // SeasonParametersResponse: 1 the status (6, started), 2 the season: 1 its start, 2 its end, in milliseconds since
    // 1970, 3 its rewards as JSON. The sample game's seasons last 28 days from 6 January 2025, 04:00.
    const auto season =
        Call<matches::ratings::public_::SeasonParametersRequest, matches::ratings::public_::SeasonParametersResponse>(
            SeasonPath, "");
    EXPECT_EQ(Testing::Hex(season.SerializeAsString()).substr(0, 8), "08 06 12");
    const std::int64_t now = DateTime::UtcNow().ToUnixMilliseconds();
    const std::int64_t first = DateTime(2025, 1, 6, 4, 0, 0).ToUnixMilliseconds();
    const std::int64_t length = std::int64_t{28} * 24 * 3600 * 1000;
    EXPECT_EQ((season.config().start_time_ms() - first) % length, 0);
    EXPECT_LE(season.config().start_time_ms(), now);
    EXPECT_GT(season.config().end_time_ms(), now);
    EXPECT_EQ(season.config().end_time_ms() - season.config().start_time_ms(), length);
    const Configuration::ConfigSerializer serializer(Configuration::ConfigurationSerializerOptions::CreateOptions());
    const auto rewards = serializer.Deserialize<Rules::SeasonRewardParameters>(season.config().maze_season_entry());
    EXPECT_EQ(rewards.MaxPlayerWithRewardPerClass, 100);
    EXPECT_EQ(rewards.MaxRewardPlacePerPlayer, 1);
    EXPECT_EQ(rewards.MulticlassRewards.GetByRank(0), Core::IdOf<Core::GoodsPackConfigId>("maze_season_laurels"));
}

} // namespace
} // namespace Orvane

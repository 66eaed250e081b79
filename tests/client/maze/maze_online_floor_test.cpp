#include <functional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/core/maze/maze_templates.h"
#include "battle/core/maze/systems/module.h"
#include "battle/core/replication/templates.h"
#include "client/maze/client_maze_reward_services.h"
#include "client/maze/maze_entrance_controllers.h"
#include "client/maze/maze_floor_controllers.h"
#include "client/maze/maze_floor_flow_controllers.h"
#include "core/network/core_codecs.h"
#include "model/battle/player_in_game_state.h"
#include "model/locations/current_location_id.h"
#include "model/match/match_switcher.h"
#include "model/maze/maze_floor_data.h"
#include "model/maze/maze_flow_events.h"
#include "model/maze/maze_result_notification_state.h"
#include "model/screens/notification_state.h"
#include "model/user/user_storage.h"
#include "relay/codecs/codec_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/maze/maze_abilities_registry.h"
#include "rules/maze/maze_locations_provider.h"
#include "rules/maze/maze_registry.h"
#include "services/contracts/matches.maze.public.pb.h"
#include "services/contracts/meta.maze.public.pb.h"
#include "services/goods_packs/wire/converter.h"
#include "services/maze/maze_reward_apis.h"
#include "services/ratings/rating_provider.h"
#include "services/rooms/room_services_grpc.h"
#include "state/classes/module.h"
#include "state/containers/module.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/module.h"
#include "state/maze/maze_progress_state.h"
#include "state/maze/module.h"
#include "state/player/player_resurrection_state.h"
#include "support/backend/online_store_test_fixture.h"
#include "support/backend/wire_bytes.h"
#include "support/container/heard.h"
#include "support/maze/no_maze_locations.h"
#include "support/player_items/test_player.h"
#include "support/relay/loopback_relay.h"

// Signed in, a floor of the maze as the backend and the relay carry it: the room and the stages from the maze's room
// service, the floor's end from the room's object, and the reward from the backend, which stores it itself.
namespace Orvane::Client::Maze {
namespace {

namespace Rooms = matches::mazerooms::public_;
namespace Rewards = meta::goodspack::public_;

// The backend's paths, written from its table, and the bytes of the requests for the second floor (index 1): the
// entrance's field 1 the floor (int32); the reward's fields 1 the floor (uint32), 2 success, 3 the next floor opened,
// 4 a new record (bools) and 5 the death stage (int32, -1 for none, as ten bytes).
constexpr const char* EnterPath = "/matches.mazerooms.public.MazeRoomsPublicService/Enter";
constexpr const char* RewardPath = "/meta.goodspack.public.MazeRewardPublicService/GiveReward";
constexpr const char* SecondFloor = "08 01";
constexpr const char* SecondFloorDoneFirstTime = "08 01 10 01 18 01 20 01 28 ff ff ff ff ff ff ff ff ff 01";

const Core::LocationId Stair(11);
const Core::LocationId Vault(12);
const Core::LocationId Sanctum(13);
const Core::ItemId Gold(7);

struct RecordedMatches final : Model::IMatchSwitcher {
    Task<> GoToMatchAsync(Model::GoToMatch request) override {
        Requests.push_back(std::move(request));
        return {};
    }
    Task<> GoToGlobalMapAsync() override { return {}; }
    Task<> SwitchStageAsync(Core::LocationId) override { return {}; }

    std::vector<Model::GoToMatch> Requests;
};

struct NoTexts final : Configuration::ILocalizationProvider {
    const std::string& GetLocalizedString(Core::UILocalizationId) const override { return Text; }
    std::string Text;
};

struct NoRatings final : Services::IRatingService {
    Task<std::vector<Services::TimeLeaderboardUserData>> GetTimeLeaderboardAsync(int) override { co_return {}; }
    Task<std::vector<Services::FloorLeaderboardUserData>> GetFloorLeaderboardAsync() override { co_return {}; }
    Task<std::vector<Services::FloorLeaderboardUserData>> GetFloorLeaderboardByClassAsync(Core::ClassId) override {
        co_return {};
    }
    Task<std::vector<Services::ClassWithRank>> GetUserRanksAsync(Core::UserId, std::vector<Core::ClassId>) override {
        co_return {};
    }
    Task<Services::MazeSeasonParameters> GetMazeSeasonParametersAsync() override { co_return {}; }
};

// The seat that a backend hands out, in the text form of the connection parameters.
std::string SeatText(const Relay::ConnectionParameters& seat) {
    std::string key;
    for (const std::uint8_t byte : seat.PrivateUserKey) {
        key += fmt::format("\\{0:03o}", byte);
    }
    return fmt::format(R"({{OstrelServerGameHost: "{0}" OstrelServerGamePort: {1} PrivateMemberKey: "{2}" )"
                       R"(MemberId: {3} RoomId: {4} ConnectionId: {5}}})",
                       seat.ServerUdpHost, seat.ServerUdpPort, key, seat.MemberId, seat.RoomId, seat.ConnectionId);
}

// The relay's codecs, with those of the maze's room objects.
Ref<Relay::CodecRegistry> CodecsOfTheMaze() {
    Core::RegisterCoreCodecs();
    TypeRegistry::AddModule("orvane.battle.maze", &Battle::RegisterMazeBattleTypes);
    return Relay::CodecRegistryBuilder::Build();
}

struct OnlineMazeFloor : Testing::OnlineStoreTest {
    OnlineMazeFloor() {
        TypeRegistry::AddModule("orvane.state.containers", &State::RegisterContainerStateTypes);
        TypeRegistry::AddModule("orvane.state.inventory", &State::RegisterInventoryStateTypes);
        TypeRegistry::AddModule("orvane.state.maze", &State::RegisterMazeStateTypes);
        TypeRegistry::AddModule("orvane.state.classes", &State::RegisterClassStateTypes);
        StartOnline();
        group->Define(connector);
        group->Define(codecs);
        group->Define(MakeRef<Services::MazeRoomsMatchmakingServiceGrpc>(connector));
        group->Define(matches);
        DefineNew<Model::UserStorage>(Model::UserAuthResult{.UserId = user});
        Configure<Rules::MazeRegistry>(R"({"1": {}})");
        Configure<Rules::MazeAbilitiesRegistry>(R"({"1": {}})");
        DefineNew<Testing::NoMazeLocations>();
        group->Define(MakeRef<Services::RatingProvider>(MakeRef<NoRatings>(), MakeRef<Model::UserIdProvider>(user)));
        Install([](DependencyTree& tree) {
            tree.Register<Services::MazeRewardServiceApiGrpc>();
            tree.Register<ClientMazeRewardService>();
        });
        store->Dispatch(InitializeState::Of<State::PlayerResurrectionState>(),
                        InitializeState::Of<Model::NotificationState>());

        backend.Serve(Rooms::MazeRoomsPublicService::Enter, [this](const Rooms::EnterMazeRequest&, const auto&) {
            return Testing::MessageFrom<Rooms::EnterMazeResponse>(
                "EntranceData {Connection " + SeatText(seat) +
                fmt::format(" Locations: [{0}, {1}, {2}] LocationRank: 1}}", Stair.Value, Vault.Value, Sanctum.Value));
        });
        backend.Serve(Rewards::MazeRewardPublicService::GiveReward, [this](const auto&, const auto&) {
            // The backend gives what the floor gave into the player's stored state, and tells of it.
            Server().Change(user, {State::PlayerCurrencyChangedEvent{.Id = Gold, .Delta = 25}});
            Rewards::GiveRewardResponse reply = Testing::MessageFrom<Rewards::GiveRewardResponse>(
                "experience: 140 classExperienceDeltas {classId: 4 classStartLevel: 2 experienceDelta: 40}");
            *reply.mutable_commonitem() = Services::Converter::Convert(State::Item{.Id = Gold, .Count = 25});
            *reply.mutable_milestoneitem() = Services::Converter::Convert(State::Item{.Id = Core::ItemId(8)});
            return reply;
        });
    }

    void ExpectCall(Services::RpcMethod method, std::string_view path, std::string_view request) {
        const std::vector<Testing::BackendCall> calls = backend.Calls(method);
        ASSERT_EQ(calls.size(), 1u) << path;
        EXPECT_EQ(calls[0].Path, path);
        EXPECT_EQ(Testing::Hex(calls[0].Request), request) << path;
    }

    Rules::NotificationType Notification() const { return store->Get<Model::NotificationState>()->ActiveNotification; }
    std::uint32_t ClientGold() const { return store->Get<State::CurrencyState>()->Currency.GetOrDefault(Gold); }

    Ref<Relay::CodecRegistry> codecs = CodecsOfTheMaze();
    Testing::LoopbackRelay relay{codecs};
    const Relay::ConnectionParameters seat = relay.AddMember();
    const Ref<RecordedMatches> matches = MakeRef<RecordedMatches>();
};

TEST_F(OnlineMazeFloor, TheRoomServiceSeatsTheFloorAndTheRoomsResultIsRewardedByTheBackend) {
    // What a refused floor would say why with.
    DefineNew<NoTexts>();
    Configure<Rules::ItemVisualRegistry>();
    const Testing::TestPlayer player(store);
    player.DefineIn(*group);
    Add<OnlineMazeEntranceController>();
    group->Send(Model::MazeEntranceRequested::WithFloorIndex(1));
    StepUntil([&] { return !matches->Requests.empty(); });
    ExpectCall(Rooms::MazeRoomsPublicService::Enter, EnterPath, SecondFloor);

    // The first stage of the three that the backend chose, on the seat it gave, as a match of the maze.
    ASSERT_EQ(matches->Requests.size(), 1u);
    const Model::GoToMatch& match = matches->Requests[0];
    EXPECT_EQ(match.LocationId, Stair);
    EXPECT_EQ(match.LocationRank, 1);
    EXPECT_EQ(match.MatchType, Rules::MatchType::Maze);
    EXPECT_EQ(match.MatchId, seat.RoomId);
    ASSERT_TRUE(match.NetworkClient);
    const Ref<Model::MazeFloorData> floor = group->Cast<Model::MazeFloorData>();
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->FloorIndex, 1);
    EXPECT_EQ(floor->Stages, (std::vector{Stair, Vault, Sanctum}));

    // On the floor's last stage, the room's object tells each member how the floor went; only this player's counts.
    group->Define(match.NetworkClient);
    DefineNew<Model::CurrentLocationId>(Sanctum);
    store->Dispatch(InitializeState::Of<Model::PlayerInGameState>());
    const auto heard = Add<Testing::Heard<Model::MazeFloorComplete>>();
    const auto network = Add<MazeBattleNetworkController>();
    Add<MazeFloorCompletedController>();
    // The battle's relay life cycle takes the seat in the room.
    match.NetworkClient->AttachToRoom();
    Testing::LoopbackRelay::Receive(*match.NetworkClient);
    StepFrame();
    ASSERT_TRUE(network->IsSwitchedOn());
    const Ref<Relay::NetworkClient> room = relay.Join();
    const Relay::NetworkObject object =
        room->NewObjectBuilder(Battle::MazeFloorTemplate::Id, Battle::AccessGroups::User).Build();
    room->Update();
    Testing::LoopbackRelay::Receive(*match.NetworkClient);
    room->Writer.SetStructure(
        object.ObjectId, Battle::MazeFloorTemplate::FloorCompleted,
        Battle::MazeFloorCompletedList{
            {.Target = users.Register(), .Duration = 300, .IsSuccess = false},
            {.Target = user, .Duration = 185.5f, .IsSuccess = true, .IsNewRecord = true, .IsNextFloorOpened = true},
        });
    room->Update();
    // As in a battle, the relay client takes in the room's news once a frame, and the backend answers meanwhile.
    const auto stepUntil = [&](const std::function<bool()>& condition) {
        for (int frame = 0; frame < 3000 && !condition(); ++frame) {
            Testing::LoopbackRelay::Receive(*match.NetworkClient);
            Testing::TestBackend::StepFrame();
        }
    };
    stepUntil([&] { return !heard->Events.empty(); });
    ASSERT_EQ(heard->Events.size(), 1u) << "the room's result did not reach the floor";
    EXPECT_FLOAT_EQ(heard->Events[0].Duration, 185.5f);
    EXPECT_TRUE(heard->Events[0].IsSuccess && heard->Events[0].IsNewRecord && heard->Events[0].IsNextFloorOpened);

    // The reward, as one transaction: the result opens once the backend's change is in the client's store.
    stepUntil([&] { return Notification() == Rules::NotificationType::MazeResult; });
    ASSERT_EQ(Notification(), Rules::NotificationType::MazeResult);
    EXPECT_EQ(ClientGold(), 25u) << "the result opened before the backend's reward was stored";
    for (int frame = 0; frame < 30; ++frame) {
        Testing::LoopbackRelay::Receive(*match.NetworkClient);
        StepFrame();
    }
    Settle();
    EXPECT_EQ(heard->Events.size(), 1u) << "the room's result was heard again";
    ExpectCall(Rewards::MazeRewardPublicService::GiveReward, RewardPath, SecondFloorDoneFirstTime);
    EXPECT_EQ(Server().Get<State::CurrencyState>(user)->Currency.GetOrDefault(Gold), 25u);
    const Model::MazeResultNotificationState& result = *store->Get<Model::MazeResultNotificationState>();
    EXPECT_EQ(result.FloorRewards.ExperienceReward, 140);
    EXPECT_FLOAT_EQ(result.FloorDuration, 185.5f);
    match.NetworkClient->Dispose();
    room->Dispose();
}

} // namespace
} // namespace Orvane::Client::Maze

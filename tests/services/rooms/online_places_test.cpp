// Each test of this file is a CTest entry of its own
#include <string>

#include <boost/json.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/client/network/match_object_listener.h"
#include "battle/core/ai/ai_interactable_point.h"
#include "battle/core/match/match_template.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/replication/network_client_component.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/is_calculating_allowed.h"
#include "battle/core/world/location_parameters.h"
#include "battle/render/objects/object_visual_registries.h"
#include "battle/render/vfx/module.h"
#include "client/match_making/group_match_making_exit_battle_service.h"
#include "client/match_making/match_making_operations.h"
#include "client/npc/module.h"
#include "core/ids/ids.h"
#include "model/match/battle_exit_events.h"
#include "model/match/battle_ticket.h"
#include "platform/animation/module.h"
#include "platform/animation/particles/module.h"
#include "platform/base/file.h"
#include "platform/base/process_state.h"
#include "platform/ecs/query.h"
#include "platform/render/module.h"
#include "relay/codecs/codec_registry.h"
#include "relay/network_client.h"
#include "rules/battle/ally_group_registries.h"
#include "rules/battle/location_kind_registry.h"
#include "rules/battle/mine_registry.h"
#include "services/contracts/matches.farm.public.pb.h"
#include "services/contracts/matches.grouprooms.pb.h"
#include "services/contracts/matches.hubrooms.pb.h"
#include "services/grpc/cluster_connector.h"
#include "services/grpc/grpc_channel.h"
#include "services/rooms/room_services_grpc.h"
#include "support/backend/backend_users.h"
#include "support/backend/test_backend.h"
#include "support/backend/wire_bytes.h"
#include "support/built_assets/built_assets.h"
#include "support/computing_member/computing_member.h"
#include "support/configuration/registries.h"
#include "support/location/location_test_fixture.h"
#include "support/relay/loopback_relay.h"

// The sample game's town, raid and farm played online: entered through the backend's room services, on a room of the
// test relay that another member shares.
namespace Orvane::Services {
namespace {

using Group = matches::grouprooms::GroupRoomsMatchmaking;
using Hub = matches::HubRooms::HubMatchmaking;
using Farm = matches::FarmRooms::public_::FarmRoomsPublicService;

const Core::LocationId Market = Core::IdOf<Core::LocationId>("greywatch_market");
const Core::LocationId Crypt = Core::IdOf<Core::LocationId>("ember_crypt");
const Core::LocationId Depths = Core::IdOf<Core::LocationId>("ember_crypt_depths");
const Core::LocationId Pines = Core::IdOf<Core::LocationId>("whispering_pines");

using Testing::Varint;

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

// A signed-in player on the backend, who plays the sample game's locations as the location build made them.
struct OnlinePlaces : Testing::LocationTest {
    // The town's folk stand in its logic, so their spawner is known as the client knows it; a vein's look names the
    // sparks of its strokes, so the effects and their particles are known too.
    OnlinePlaces()
        : LocationTest({&Render::RegisterRenderTypes, &Animation::RegisterAnimationTypes, &Battle::RegisterVFXTypes,
                        &Animation::RegisterParticleTypes, &Client::Npc::RegisterNpcTypes}) {
        ProcessState::Get<TransportSettings>().BackoffScale = 0.002;
        Testing::MountBuiltAssets();
        connector->SetUserToken(users.IssueToken(user));
        Configure<Rules::LocationKindRegistry>(R"({"camp": {}, "crypt": {}, "nave": {}, "wilds": {}})");
        Configure<Rules::MineRegistry>(R"({
            "iron_vein": {"ContainerType": "Mine", "Radius": 0.8, "InteractionConfig": {"InteractionId": 1}},
            "chest": {"ContainerType": "Box", "Radius": 0.5, "InteractionConfig": {"InteractionId": 1}},
            "crystal_vein": {"ContainerType": "Mine", "Radius": 0.8, "InteractionConfig": {"InteractionId": 1}},
            "felling_pine": {"ContainerType": "Mine", "Radius": 0.7, "InteractionConfig": {"InteractionId": 1}}})");
        Configure<Battle::MineVisualRegistry>(R"({"iron_vein": {"Visual": "battle/objects/iron_vein"},
            "chest": {"Visual": "battle/objects/chest"}, "crystal_vein": {"Visual": "battle/objects/crystal_vein"},
            "felling_pine": {"Visual": "battle/objects/felling_pine"}})");
        // Nobody comes to visit: the town's travellers are played in content/locations.
        ConfigureSingleton<Rules::AllyGroupsRegistry>();
        group->Define(connector);
        Install(&InstallRoomServices);
        groupRooms = group->Cast<IGroupRoomsMatchmakingService>();
        Add<Client::MatchMaking::GroupMatchMakingExitBattleService>();
        Answer(Group::DisconnectFromBattle, "");
    }

    // The location's entry as the location build wrote it, in the place of the Yard.
    void Read(std::string_view name) {
        const boost::json::value sheet =
            boost::json::parse(File::Read(fmt::format("content/configuration/locations/{0}.json", name)));
        YardEntry = Testing::ReadEntry<Rules::LocationEntry>(boost::json::serialize(sheet.at(name).at("Location")));
        auto& locations = Configure<Rules::LocationRegistry>();
        if (locations.TryGet(Yard)) {
            locations.Replace(Core::ConfigId(Yard.Value), Value::Of(YardEntry));
        }
    }

    template <class Request, class Response>
    void Answer(UnaryMethod<Request, Response> method, const std::string& text) {
        backend.Answer(method, Testing::MessageFrom<Response>(text));
    }

    std::string Sent(RpcMethod method) const {
        const auto calls = backend.Calls(method);
        return calls.empty() ? "never called" : Testing::Hex(calls.back().Request);
    }

    // Lets the backend answer while the frames go by.
    template <class T>
    static T AwaitOnline(const Task<T>& task) {
        for (int frame = 0; frame < 3000 && !task.IsCompleted(); ++frame) {
            Testing::TestBackend::StepFrame();
        }
        EXPECT_TRUE(task.IsCompleted()) << "the backend did not answer";
        return task.Result();
    }

    // Into the location of the match, as the match switcher takes the player there.
    void Play(const Model::MatchMakingResult& match, Rules::MatchType type, std::string_view location) {
        ASSERT_TRUE(match.IsSuccess) << match.Exception;
        Read(location);
        group->Undefine(*group->Cast<Model::BattleTicket>());
        group->Define(Model::BattleTicket{.MemberId = match.NetworkClient->MemberId,
                                          .MatchId = match.MatchId,
                                          .LocationName = std::string(location),
                                          .MatchType = type});
        group->Define(match.NetworkClient);
        Enter();
    }

    Relay::NetworkObjectId PlayerObject() const {
        return World().Get<Battle::Replica>(PlayerUnit()).NetworkObject.ObjectId;
    }

    // Steps until the other member has heard what the condition looks for in one of its updates.
    bool HearUntil(Relay::NetworkClient& other, const std::function<bool(const Relay::Reader&)>& condition) {
        for (int frame = 0; frame < 300; ++frame) {
            if (condition(RelayServer().Receive(other))) {
                return true;
            }
            StepFrame();
        }
        return false;
    }

    Testing::TestBackend backend;
    Testing::BackendUsers& users = backend.Get<Testing::BackendUsers>();
    Core::UserId user = users.Register();
    Ref<ClusterConnector> connector = MakeRef<ClusterConnector>(backend.Address(), 5);
    Ref<Relay::CodecRegistry> codecs = Relay::CodecRegistryBuilder::Build();
    Ref<IGroupRoomsMatchmakingService> groupRooms;
};

// Written by hand from the contracts: the methods that take a player into a town, a farm or a raid and out again.
TEST(OnlinePlacesContracts, MethodPaths) {
    EXPECT_EQ(std::string_view(Hub::Enter.Path), "/matches.HubRooms.HubMatchmaking/Enter");
    EXPECT_EQ(std::string_view(Farm::Enter.Path), "/matches.FarmRooms.public.FarmRoomsPublicService/Enter");
    EXPECT_EQ(std::string_view(Group::CreateTicket.Path), "/matches.grouprooms.GroupRoomsMatchmaking/CreateTicket");
    EXPECT_EQ(std::string_view(Group::GetTicketStatus.Path),
              "/matches.grouprooms.GroupRoomsMatchmaking/GetTicketStatus");
    EXPECT_EQ(std::string_view(Group::DisconnectFromBattle.Path),
              "/matches.grouprooms.GroupRoomsMatchmaking/DisconnectFromBattle");
}

// The town: one request for a seat, and in the room the player meets whoever else is there. Nobody computes a shared
// town, so each member runs the town's mines itself; the places that travellers visit are there all the same.
TEST_F(OnlinePlaces, EntersTheTownThroughTheHubRoomsMeetsAnotherAndLeaves) {
    const Ref<Relay::NetworkClient> other = RelayServer().Join();
    const Relay::ConnectionParameters seat = RelayServer().AddMember();
    Answer(Hub::Enter, "connection " + SeatText(seat));
    const auto operation = MakeRef<Client::MatchMaking::HubMatchMakingOperation>(
        Market, codecs, group->Cast<IHubRoomsMatchmakingService>());
    const Model::MatchMakingResult match = AwaitOnline(operation->FindMatchAsync());
    // EnterToHubRequest: 1 location, an int32.
    EXPECT_EQ(Sent(Hub::Enter), "08 " + Varint(Market.Value));
    EXPECT_EQ(match.MatchId, seat.RoomId);
    EXPECT_EQ(match.LocationId, Market);

    Play(match, Rules::MatchType::Hub, "greywatch_market");
    EXPECT_FALSE(World().HasSingleton<Battle::IsCalculatingAllowed>());
    const Relay::NetworkObjectId player = PlayerObject();
    EXPECT_TRUE(HearUntil(*other, [&](const Relay::Reader& news) {
        return news.GetCreatedObjectsInCurrentUpdate().Contains(player);
    })) << "the other member never saw the player come";
    EXPECT_EQ(Ecs::Query<Ecs::With<Core::MineId>>(World()).Count(), 3) << "the town's vein and its two chests";
    EXPECT_EQ(Ecs::Query<Ecs::With<Battle::AIInteractablePoint>>(World()).Count(), 9);

    Stick->Value = {0, 1};
    StepFor(1.5);
    Stick->Value = {};
    EXPECT_GT(PositionOf(PlayerUnit()).z, -14) << "the player did not walk into the square";

    Leave();
    EXPECT_TRUE(HearUntil(*other, [&](const Relay::Reader& news) { return news.GetDeletedObjects().Contains(player); }))
        << "the player's figure stayed behind in the town";
    EXPECT_TRUE(backend.Calls(Group::DisconnectFromBattle).empty()) << "a town is no group room";
}

// The raid: a ticket that the backend fills with a group, the crypt's first stage computed by the room's authority, a
// vote that moves the match down to the depths, and the way out.
TEST_F(OnlinePlaces, SearchesAGroupForTheCryptVotesItDownToTheDepthsAndLeaves) {
    // The match's stage is the location that the client plays, which it knows as the Yard.
    Ecs::World& host = Join();
    host.CreateEntityWith(Battle::NavMeshOffset{});
    host.CreateEntityWith(Battle::LocationParameters{Yard, Core::IdOf<Core::LocationKindId>("crypt")});
    Testing::ComputingMember authority(host);
    authority.OpenMatch(Yard);
    const Relay::ConnectionParameters seat = RelayServer().AddMember();
    Answer(Group::CreateTicket, R"(id: "ticket")");
    Answer(Group::GetTicketStatus,
           fmt::format("Ready {{connection {0} LocationId: {1} LocationTier: 1 LocationRank: 2}}", SeatText(seat),
                       Crypt.Value));
    CancellationTokenSource search;
    const auto operation = MakeRef<Client::MatchMaking::GroupMatchMakingOperation>(
        std::vector<LocationRequest>{{Crypt, 1, 2}}, Rules::MatchMakingSearchType::Group, codecs, group, groupRooms,
        store, search.Token());
    const Model::MatchMakingResult match = AwaitOnline(operation->FindMatchAsync());
    // LocationRules: 1 locations, each a LocationRule of 1 LocationId, 2 Tier and 3 UserRank.
    const std::string rule = "08 " + Varint(Crypt.Value) + " 10 01 18 02";
    EXPECT_EQ(Sent(Group::CreateTicket), fmt::format("0a {0:02x} {1}", (rule.size() + 1) / 3, rule));
    // TicketId: 1 id, the backend's bytes as they came.
    EXPECT_EQ(Sent(Group::GetTicketStatus), "0a 06 74 69 63 6b 65 74");
    EXPECT_EQ(match.LocationId, Crypt);
    EXPECT_EQ(match.LocationTier, 1);
    EXPECT_EQ(match.LocationRank, 2);

    Play(match, Rules::MatchType::Raid, "ember_crypt");
    EXPECT_FALSE(World().HasSingleton<Battle::IsCalculatingAllowed>()) << "the room's authority computes the crypt";
    Stick->Value = {0, 1};
    StepFor(1);
    Stick->Value = {};
    EXPECT_EQ(Ecs::Query<Ecs::With<Battle::Player>>(host).Count(), 1) << "the authority does not know of the player";

    // Alone in the group, the player's proposal is the whole vote.
    Relay::NetworkClient& client = *match.NetworkClient;
    Battle::SendNetworkEvent(World(), PlayerUnit(), Battle::SwitchStageNetworkEvent{Depths.Value});
    std::optional<Core::LocationId> stage;
    for (int frame = 0; frame < 300 && !stage; ++frame) {
        StepFrame();
        stage = Battle::MatchObjectListener::TryGetLocationIdUpdate(client);
    }
    ASSERT_EQ(stage, Depths) << "the match never moved on";

    // The stage switch keeps the room: the depths are loaded on the same relay client.
    group->Send(Model::ExitStage{});
    StepFor(0.5);
    Read("ember_crypt_depths");
    Enter();
    EXPECT_EQ(World().Singleton<Battle::NetworkClientComponent>().Value.Get(), &client);
    Stick->Value = {0, 1};
    StepFor(1);
    Stick->Value = {};
    EXPECT_EQ(Ecs::Query<Ecs::With<Battle::Player>>(host).Count(), 1) << "the player did not arrive in the depths";

    // Leaving the raid lets its seat in the group room go.
    Leave();
    for (int frame = 0; frame < 300 && backend.Calls(Group::DisconnectFromBattle).empty(); ++frame) {
        Testing::TestBackend::StepFrame();
    }
    EXPECT_EQ(backend.Calls(Group::DisconnectFromBattle).size(), 1u);
}

// The farm: one request for a seat in a farm room, as for the town, where another member sees the player walk up
// the wood's path, and leave again.
TEST_F(OnlinePlaces, EntersThePinesThroughTheFarmRoomsAndLeaves) {
    const Ref<Relay::NetworkClient> other = RelayServer().Join();
    const Relay::ConnectionParameters seat = RelayServer().AddMember();
    Answer(Farm::Enter, "connection " + SeatText(seat));
    const auto operation = MakeRef<Client::MatchMaking::FarmMatchMakingOperation>(
        Pines, codecs, group->Cast<IFarmRoomsMatchmakingService>());
    const Model::MatchMakingResult match = AwaitOnline(operation->FindMatchAsync());
    // EnterRequest: 1 location, an int32.
    EXPECT_EQ(Sent(Farm::Enter), "08 " + Varint(Pines.Value));
    EXPECT_EQ(match.MatchId, seat.RoomId);
    EXPECT_EQ(match.LocationId, Pines);

    Play(match, Rules::MatchType::Farm, "whispering_pines");
    const Relay::NetworkObjectId player = PlayerObject();
    EXPECT_TRUE(HearUntil(*other, [&](const Relay::Reader& news) {
        return news.GetCreatedObjectsInCurrentUpdate().Contains(player);
    })) << "the other member never saw the player come";
    EXPECT_FALSE(World().HasSingleton<Battle::IsCalculatingAllowed>()) << "the room's authority computes the wood";
    EXPECT_EQ(Ecs::Query<Ecs::With<Core::MineId>>(World()).Count(), 0) << "and its veins, not the member";

    const Vector3 start = PositionOf(PlayerUnit());
    Stick->Value = {0, 1};
    StepFor(1.5);
    Stick->Value = {};
    EXPECT_GT(PositionOf(PlayerUnit()).z, start.z + 3) << "the player did not walk up the path";

    Leave();
    EXPECT_TRUE(HearUntil(*other, [&](const Relay::Reader& news) { return news.GetDeletedObjects().Contains(player); }))
        << "the player's figure stayed behind in the wood";
    EXPECT_TRUE(backend.Calls(Group::DisconnectFromBattle).empty()) << "a farm is no group room";
}

} // namespace
} // namespace Orvane::Services

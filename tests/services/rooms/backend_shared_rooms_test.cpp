/*
 * Runs the same three tests against the farm's and the hub's shared rooms, each entry of Contracts
 * supplying the paths and the backend service to look into. The fixture's Enter and Reconnect
 * parse hand-written bytes into a request, call through the connector, and hand the serialized
 * answer to Read and ReadSeat, which pick it apart by field number. The connector keeps the last
 * token set on it, and Reconnect sets none, so the order of calls decides which player is
 * speaking. The outcomes are then held against the service's Entries and its relay.
 */
#include <fmt/format.h>
#include <google/protobuf/unknown_field_set.h>
#include <gtest/gtest.h>

#include "services/contracts/matches.farm.public.pb.h"
#include "services/grpc/rpc_exception.h"
#include "support/backend/backend_shared_rooms.h"
#include "support/backend/backend_test_fixture.h"
#include "support/backend/wire_bytes.h"
#include "support/relay/loopback_relay.h"

// The test backend's farm and hub rooms as a client reaches them: the paths and the bytes of the requests and the
// answers are written here by hand from the two contracts' tables.
namespace Orvane::Services {
namespace {

namespace farm = matches::FarmRooms::public_;
using Seat = matches::ostrel::connectionparams::ConnectionParams;
using Testing::FromHex;
using Testing::Varint;

// A contract of shared rooms: the farm's and the hub's are alike on the wire, and differ in their paths.
struct SharedRooms {
    const char* Name;
    const char* EnterPath;
    const char* ReconnectPath;
    Testing::BackendSharedRooms& (*Of)(Testing::TestBackend&);
};

// Each lambda spells out its return type because a deduced one would drop the reference and no
// longer fit the function pointer in Of.
const SharedRooms Contracts[] = {
    {"Farm", "/matches.FarmRooms.public.FarmRoomsPublicService/Enter",
     "/matches.FarmRooms.public.FarmRoomsPublicService/ReconnectToBattle",
     [](Testing::TestBackend& backend) -> Testing::BackendSharedRooms& {
         return backend.Get<Testing::BackendFarmRooms>();
     }},
    {"Hub", "/matches.HubRooms.HubMatchmaking/Enter", "/matches.HubRooms.HubMatchmaking/ReconnectToBattle",
     [](Testing::TestBackend& backend) -> Testing::BackendSharedRooms& {
         return backend.Get<Testing::BackendHubRooms>();
     }},
};

// ConnectionParams, read without its contract: 1 the host, 2 the port, 3 the member's key, 4 the member, 5 the room,
// 6 the connection.
struct SeatOfAnswer {
    std::string Host;
    std::uint64_t Port = 0;
    std::string Key;
    std::uint64_t Member = 0;
    std::uint64_t Room = 0;
    std::uint64_t Connection = 0;

    // The varints are read at 64 bits, while the relay takes the connection, port and room at 16,
    // so they must fit: 65537 would become 1.
    Relay::ConnectionParameters Parameters() const {
        return {.ConnectionId = static_cast<std::uint16_t>(Connection),
                .ServerUdpHost = Host,
                .ServerUdpPort = static_cast<std::uint16_t>(Port),
                .MemberId = Member,
                .RoomId = static_cast<std::uint16_t>(Room),
                .PrivateUserKey = std::vector<std::uint8_t>(Key.begin(), Key.end())};
    }
};

// Fields missing from the bytes keep their zero or empty defaults, a repeated number overwrites
// the earlier value, and unknown numbers are skipped.
SeatOfAnswer ReadSeat(const std::string& bytes) {
    SeatOfAnswer seat;
    Testing::ForEachField(bytes, [&](const google::protobuf::UnknownField& field) {
        switch (field.number()) {
        case 1:
            seat.Host = field.length_delimited();
            break;
        case 2:
            seat.Port = field.varint();
            break;
        case 3:
            seat.Key = field.length_delimited();
            break;
        case 4:
            seat.Member = field.varint();
            break;
        case 5:
            seat.Room = field.varint();
            break;
        case 6:
            seat.Connection = field.varint();
            break;
        default:
            break;
        }
    });
    return seat;
}

// FarmRoomConnectionParamsResponse, HubConnectionParamsResponse and ReconnectResponse alike: 1 the seat; the latter's 2
// is its error.
struct Answer {
    // Empty when field 1 is absent, which differs from a seat that is present with empty fields;
    // the tests assert on it before dereferencing.
    std::optional<SeatOfAnswer> Seat;
    bool IsError = false;
};

Answer Read(const std::string& bytes) {
    Answer answer;
    Testing::ForEachField(bytes, [&](const google::protobuf::UnknownField& field) {
        if (field.number() == 1) {
            answer.Seat = ReadSeat(field.length_delimited());
        } else if (field.number() == 2) {
            // The presence of field 2 is enough; its value is not looked at.
            answer.IsError = true;
        }
    });
    return answer;
}

struct BackendSharedRoomsTest : Testing::BackendTest, testing::WithParamInterface<SharedRooms> {
    // EnterRequest and EnterToHubRequest: 1 the location, an int32.
    Answer Enter(std::int32_t location) { return Enter(users.IssueToken(user), location); }

    Answer Enter(const Model::JWT& token, std::int32_t location) {
        // The token stays on the connector after this call, so a Reconnect that follows goes out
        // as the same player.
        connector->SetUserToken(token);
        farm::EnterRequest request;
        // 08 is field 1 as a varint (1 * 8 + 0), so location 12345 is sent as 08 b9 60.
        EXPECT_TRUE(request.ParseFromString(FromHex("08 " + Varint(location))));
        // The farm's message types serve the hub as well; only the path decides which service is
        // called.
        const UnaryMethod<farm::EnterRequest, farm::FarmRoomConnectionParamsResponse> method{{GetParam().EnterPath}};
        return Read(Await(connector->Call(method, request)).SerializeAsString());
    }

    // The request is the seat itself.
    Answer Reconnect(const SeatOfAnswer& seat) {
        Seat request;
        // 1a is field 3 with a length (3 * 8 + 2) and 28 is field 5 as a varint (5 * 8 + 0). The
        // length is written as a single byte, so the key must stay under 128 bytes. Member, host
        // and connection are not sent.
        EXPECT_TRUE(request.ParseFromString(
            FromHex(fmt::format("1a {0:02x} {1} 28 {2}", seat.Key.size(), Testing::Hex(seat.Key), Varint(seat.Room)))));
        const UnaryMethod<Seat, matches::ostrel::connectionparams::ReconnectResponse> method{
            {GetParam().ReconnectPath}};
        return Read(Await(connector->Call(method, request)).SerializeAsString());
    }

    // GoogleTest sets the parameter before it constructs the fixture, and the backend belongs to
    // the base class, so both are ready when this reference is bound.
    Testing::BackendSharedRooms& rooms = GetParam().Of(backend);
};

TEST_P(BackendSharedRoomsTest, SeatsEveryoneWhoEntersALocationInItsOneRoom) {
    const Answer first = Enter(12345);
    ASSERT_TRUE(first.Seat);
    const Core::UserId other = users.Register();
    const Answer second = Enter(users.IssueToken(other), 12345);
    const Answer elsewhere = Enter(-7);
    ASSERT_TRUE(second.Seat && elsewhere.Seat);
    EXPECT_EQ(first.Seat->Room, second.Seat->Room) << "two players of one location in two rooms";
    EXPECT_NE(first.Seat->Member, second.Seat->Member);
    EXPECT_NE(first.Seat->Room, elsewhere.Seat->Room) << "two locations share a room";
    // Entries follow the order of the calls: the first player, the other one, then the first again
    // at -7. The assertion guards the indexing below.
    ASSERT_EQ(rooms.Entries.size(), 3u);
    EXPECT_EQ(rooms.Entries[1].User, other);
    EXPECT_EQ(rooms.Entries[2].Location, -7);

    // The seats are the relay's: both members are in the room.
    const Ref<Relay::NetworkClient> joined = rooms.Relay().Join(first.Seat->Parameters());
    EXPECT_TRUE(joined->IsAttached());
    EXPECT_TRUE(rooms.Relay().Join(second.Seat->Parameters())->IsAttached());
}

TEST_P(BackendSharedRoomsTest, GivesADroppedPlayerTheirSeatBackAndNoOneElseTheirs) {
    const Answer entered = Enter(12345);
    ASSERT_TRUE(entered.Seat);
    const Answer back = Reconnect(*entered.Seat);
    ASSERT_TRUE(back.Seat) << "a seat held in a standing room is not given back";
    EXPECT_EQ(back.Seat->Member, entered.Seat->Member);
    EXPECT_EQ(back.Seat->Key, entered.Seat->Key);

    SeatOfAnswer forged = *entered.Seat;
    // One flipped bit keeps the key's length and the room unchanged, so the key alone can cause
    // the refusal.
    forged.Key.back() ^= 1;
    EXPECT_TRUE(Reconnect(forged).IsError) << "a seat with another key is given out";
    // This comes last because it changes the speaker for later calls; the genuine seat is then
    // presented by a newly registered player.
    connector->SetUserToken(users.IssueToken(users.Register()));
    EXPECT_TRUE(Reconnect(*entered.Seat).IsError) << "another player takes the seat";
}

TEST_P(BackendSharedRoomsTest, RefusesNoLocation) {
    farm::EnterRequest none;
    const UnaryMethod<farm::EnterRequest, farm::FarmRoomConnectionParamsResponse> method{{GetParam().EnterPath}};
    // The request carries no field at all, so it bypasses the fixture's Enter, which takes a
    // location. The refusal surfaces as an exception from Await, and no entry may be recorded for
    // it.
    EXPECT_THROW(Await(connector->Call(method, none)), GrpcValidationException);
    EXPECT_TRUE(rooms.Entries.empty());
}

// The contract's name ends each test's name, as in RefusesNoLocation/Farm, so names must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Contracts, BackendSharedRoomsTest, testing::ValuesIn(Contracts),
                         [](const auto& contract) { return std::string(contract.param.Name); });

} // namespace
} // namespace Orvane::Services

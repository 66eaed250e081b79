/*
 * Runs the room matchmaking services against scripted backend answers and checks both the
 * converted results and the exact bytes of the requests. The fixture scripts a ticket that is
 * never ready, and a test replaces that answer to end the search. Group searches go through a
 * ticket, polls and a withdrawal, while the hub, farm and maze calls are single requests.
 */
#include <gtest/gtest.h>

#include "services/contracts/matches.farm.public.pb.h"
#include "services/contracts/matches.grouprooms.pb.h"
#include "services/contracts/matches.hubrooms.pb.h"
#include "services/contracts/matches.maze.public.pb.h"
#include "services/grpc/rpc_exception.h"
#include "services/rooms/room_services_grpc.h"
#include "support/rooms/notified_backend_test_fixture.h"

namespace Orvane::Services {
namespace {

using Farm = matches::FarmRooms::public_::FarmRoomsPublicService;
using Group = matches::grouprooms::GroupRoomsMatchmaking;
using Hub = matches::HubRooms::HubMatchmaking;
using Maze = matches::mazerooms::public_::MazeRoomsPublicService;

const Model::ConnectionParams Seat{"h", 2, {'k'}, 4, 5, 6};
// The same six values as Seat in protobuf text form, so that converted connections can be compared
// with Seat. Change both together.
const std::string SeatText =
    R"({OstrelServerGameHost: "h" OstrelServerGamePort: 2 PrivateMemberKey: "k" MemberId: 4 RoomId: 5 ConnectionId: 6})";

struct RoomServices : Testing::NotifiedBackendTest {
    RoomServices() {
        Install(&InstallRoomServices);
        Answer(Group::CreateTicket, R"(id: "t")");
        // Keeps a search polling until a test scripts another answer.
        Answer(Group::GetTicketStatus, "NotReady: true");
        Answer(Group::CancelTicket, "");
    }

    Task<MatchResult> Search() {
        return group->Cast<IGroupRoomsMatchmakingService>()->MatchAsync({{Core::LocationId(7), 2, 3}}, search.Token());
    }

    CancellationTokenSource search;
};

TEST_F(RoomServices, AGroupSearchPollsOnceASecondUntilARoomIsFormed) {
    const auto result = Search();
    StepSeconds(2.5);
    EXPECT_EQ(Sent(Group::CreateTicket), "0a 06 08 07 10 02 18 03");
    // The first poll follows the ticket at once, so 2.5 seconds hold the polls at 0, 1 and 2
    // seconds.
    EXPECT_EQ(backend.Calls(Group::GetTicketStatus).size(), 3u);

    Answer(Group::GetTicketStatus, "Ready {connection " + SeatText + " LocationId: 7 LocationTier: 300}");
    const auto room = Await(result).value();
    EXPECT_EQ(room.Connection, Seat);
    // The tier is narrowed to one byte: 300 - 256 = 44.
    EXPECT_EQ(room.LocationTier, 44);
    EXPECT_TRUE(backend.Calls(Group::CancelTicket).empty());

    // The presence of the field decides, not its value: Canceled ends the search without a room
    // even when it is false.
    Answer(Group::GetTicketStatus, "Canceled: false");
    EXPECT_FALSE(Await(Search()));
}

TEST_F(RoomServices, ASearchThatEndsEarlyWithdrawsItsTicket) {
    for (const double seconds : {0.0, 1.5}) { // while the ticket is made, and between two polls
        // A canceled source stays canceled, so each search needs a new one.
        search = {};
        const auto result = Search();
        StepSeconds(seconds);
        search.Cancel();
        EXPECT_THROW(Await(result), OperationCanceledException);
    }
    search = {};
    backend.Fail(Group::GetTicketStatus, StatusCode::InvalidArgument);
    EXPECT_THROW(Await(Search()), GrpcValidationException);
    // Two cancellations and one failed poll withdraw one ticket each.
    EXPECT_EQ(backend.Calls(Group::CancelTicket).size(), 3u);
    EXPECT_EQ(Sent(Group::CancelTicket), "0a 01 74");
}

TEST_F(RoomServices, EntersAndReconnects) {
    const auto hub = group->Cast<IHubRoomsMatchmakingService>();
    Answer(Hub::Enter, "connection " + SeatText);
    EXPECT_EQ(Await(hub->EnterAsync(Core::LocationId(9))), Seat);
    EXPECT_EQ(Sent(Hub::Enter), "08 09");
    Answer(Farm::Enter, "");
    EXPECT_FALSE(Await(group->Cast<IFarmRoomsMatchmakingService>()->EnterAsync(Core::LocationId(8))));
    EXPECT_EQ(Sent(Farm::Enter), "08 08");

    Answer(Hub::ReconnectToBattle, "Error: false");
    // As with Canceled, an Error field that is set counts as an error although it holds false.
    EXPECT_TRUE(Await(hub->ReconnectAsync(Seat, {})).value().IsError);
    EXPECT_EQ(Sent(Hub::ReconnectToBattle), "0a 01 68 10 02 1a 01 6b 20 04 28 05 30 06");
    search.Cancel();
    // A canceled reconnect gives an empty result, where a canceled group search throws.
    EXPECT_FALSE(Await(hub->ReconnectAsync(Seat, search.Token())));

    const auto maze = Build<MazeRoomsMatchmakingServiceGrpc>();
    Answer(Maze::Enter, "EntranceData {Connection " + SeatText + " Locations: [3, 1]}");
    EXPECT_EQ(Await(maze->EnterAsync(2)).EntranceData.value().Locations,
              (std::vector{Core::LocationId(3), Core::LocationId(1)}));
    EXPECT_EQ(Sent(Maze::Enter), "08 02");
    Answer(Maze::Enter, "Error: false");
    EXPECT_TRUE(Await(maze->EnterAsync(2)).IsError);
}

} // namespace
} // namespace Orvane::Services

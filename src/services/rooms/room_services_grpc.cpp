/*
 * Implements the ways into network battles as gRPC calls on a shared connector. Hub, farm and maze
 * entry take one request and one reply, whereas a group search creates a ticket, polls it and
 * withdraws it if the polling throws. Seats in the replies are read through ConnectionOf, so a
 * reply without one becomes an empty optional. The three reconnect methods differ only in the
 * remote method they pass to RequestReconnect.
 */
#include "services/rooms/room_services_grpc.h"

#include "platform/base/async/waits.h"
#include "services/contracts/matches.farm.public.pb.h"
#include "services/contracts/matches.grouprooms.pb.h"
#include "services/contracts/matches.hubrooms.pb.h"
#include "services/contracts/matches.maze.public.pb.h"
#include "services/rooms/connection_wire.h"

namespace Orvane::Services {
namespace {

namespace farm = matches::FarmRooms::public_;
namespace group = matches::grouprooms;
namespace hub = matches::HubRooms;
namespace maze = matches::mazerooms::public_;

constexpr float SecondsBetweenPolls = 1;

// Keeps the order of the locations; an empty list gives a message without rules.
group::LocationRules RulesOf(const std::vector<LocationRequest>& locations) {
    group::LocationRules rules;
    for (const LocationRequest& location : locations) {
        group::LocationRule& rule = *rules.add_locations();
        rule.set_locationid(location.Id.Value);
        rule.set_tier(location.Tier);
        rule.set_userrank(location.LocationUserRank);
    }
    return rules;
}

// Ends in one of three ways: a room when the ticket is ready, nothing when the backend reports it
// cancelled, or an exception from the call or the token. Any other status means another round.
Task<MatchResult> PollTicket(Ref<ClusterConnector> connector, group::TicketId ticket, CancellationToken ct) {
    while (true) {
        ct.ThrowIfCancellationRequested();
        // The token is not passed to the call, so cancelling during a request does not discard its
        // answer. A ready room is returned without another look at the token.
        const auto status = co_await connector->Call(group::GroupRoomsMatchmaking::GetTicketStatus, ticket);
        if (status.has_ready()) {
            const auto& room = status.ready();
            // The seat may be empty even though the match itself is present, so callers have to
            // check both.
            co_return GroupRoomsConnectionParams{.Connection = ConnectionOf(room),
                                                 .LocationId = Core::LocationId(room.locationid()),
                                                 .LocationTier = static_cast<std::uint8_t>(room.locationtier()),
                                                 .LocationRank = static_cast<std::uint16_t>(room.locationrank())};
        }
        if (status.status_case() == group::TicketStatus::kCanceled) {
            co_return std::nullopt;
        }
        // The first poll goes out at once and the pause comes only between polls. The token can
        // cut the pause short, which ends the search by an exception.
        co_await DelayRealTime(SecondsBetweenPolls, ct);
    }
}

} // namespace

void InstallRoomServices(DependencyTree& tree) {
    tree.Register<GroupRoomsMatchmakingServiceGrpc>();
    tree.Register<HubRoomsMatchmakingServiceGrpc>();
    tree.Register<FarmRoomsMatchmakingServiceGrpc>();
}

Task<MatchResult> GroupRoomsMatchmakingServiceGrpc::MatchAsync(std::vector<LocationRequest> locations,
                                                               CancellationToken ct) {
    // Not under the token: a ticket whose id never arrived could not be withdrawn.
    const auto ticket = co_await connector->Call(group::GroupRoomsMatchmaking::CreateTicket, RulesOf(locations));
    // The exception is carried out of the handler because C++ forbids co_await inside a catch
    // block, and the withdrawal below has to be awaited.
    std::exception_ptr failure;
    try {
        // Both a room and a search that the backend gave up return from here, so neither sends
        // CancelTicket.
        co_return co_await PollTicket(connector, ticket, ct);
    } catch (...) {
        failure = std::current_exception();
    }
    // Sent without the token, which may already be cancelled at this point and would stop the
    // withdrawal.
    co_await connector->Call(group::GroupRoomsMatchmaking::CancelTicket, ticket);
    // The caller sees the original failure, so a cancelled search still ends as a cancellation and
    // not as an empty result.
    std::rethrow_exception(failure);
}

Task<std::uint32_t> GroupRoomsMatchmakingServiceGrpc::GetCountTickets() {
    const auto response = co_await connector->Call(group::GroupRoomsMatchmaking::GetCountTickets);
    co_return response.count();
}

Task<> GroupRoomsMatchmakingServiceGrpc::DisconnectFromBattleAsync() {
    co_await connector->Call(group::GroupRoomsMatchmaking::DisconnectFromBattle);
}

Task<std::optional<Model::ReconnectResponse>>
GroupRoomsMatchmakingServiceGrpc::ReconnectAsync(Model::ConnectionParams connectionParams, CancellationToken ct) {
    // Returns the shared task as it is, so this method needs no coroutine of its own. A cancelled
    // call comes back as an empty optional.
    return RequestReconnect(connector, group::GroupRoomsMatchmaking::ReconnectToBattle, connectionParams, ct);
}

Task<std::optional<Model::ConnectionParams>> HubRoomsMatchmakingServiceGrpc::EnterAsync(Core::LocationId location) {
    hub::EnterToHubRequest request;
    request.set_location(location.Value);
    co_return ConnectionOf(co_await connector->Call(hub::HubMatchmaking::Enter, request));
}

Task<std::optional<Model::ReconnectResponse>>
HubRoomsMatchmakingServiceGrpc::ReconnectAsync(Model::ConnectionParams connectionParams, CancellationToken ct) {
    return RequestReconnect(connector, hub::HubMatchmaking::ReconnectToBattle, connectionParams, ct);
}

Task<std::optional<Model::ConnectionParams>> FarmRoomsMatchmakingServiceGrpc::EnterAsync(Core::LocationId location) {
    farm::EnterRequest request;
    request.set_location(location.Value);
    co_return ConnectionOf(co_await connector->Call(farm::FarmRoomsPublicService::Enter, request));
}

Task<std::optional<Model::ReconnectResponse>>
FarmRoomsMatchmakingServiceGrpc::ReconnectAsync(Model::ConnectionParams connectionParams, CancellationToken ct) {
    return RequestReconnect(connector, farm::FarmRoomsPublicService::ReconnectToBattle, connectionParams, ct);
}

Task<EnterMazeResponse> MazeRoomsMatchmakingServiceGrpc::EnterAsync(int floorIndex) {
    maze::EnterMazeRequest request;
    request.set_floorindex(floorIndex);
    const auto response = co_await connector->Call(maze::MazeRoomsPublicService::Enter, request);
    // Without entrance data the reply is either an explicit error or says nothing, and IsError
    // tells the two apart.
    if (!response.has_entrancedata()) {
        co_return EnterMazeResponse{.IsError = response.status_case() == maze::EnterMazeResponse::kError};
    }
    const auto& floor = response.entrancedata();
    co_return EnterMazeResponse{
        .EntranceData = MazeEntranceData{
            .Connection = ConnectionOf(floor),
            .Locations = std::vector<Core::LocationId>(floor.locations().begin(), floor.locations().end()),
            .LocationRank = floor.locationrank()}};
}

} // namespace Orvane::Services

/*
 * Gives players seats in shared farm rooms and lets them ask for a held seat again. An entry finds
 * or makes the location's room, adds a member to it and appends the seat to a list that is not
 * pruned here. A reconnect searches that list, so it works only for seats given out by this
 * object. Relay and rooms are created on first use.
 */
#include "support/backend/backend_farm_rooms.h"

#include <algorithm>

#include "services/contracts/matches.farm.public.pb.h"
#include "services/grpc/rpc_exception.h"
#include "services/rooms/connection_wire.h"
#include "support/backend/backend_basics.h"
#include "support/backend/backend_users.h"
#include "support/relay/loopback_relay.h"

namespace Orvane::Testing {
namespace {

namespace farm = matches::FarmRooms::public_;

Services::SeatWire::ConnectionParams WireOf(const Relay::ConnectionParameters& seat) {
    return Services::ToWire({.OstrelServerGameHost = seat.ServerUdpHost,
                             .OstrelServerGamePort = seat.ServerUdpPort,
                             .PrivateMemberKey = seat.PrivateUserKey,
                             .MemberId = seat.MemberId,
                             .RoomId = seat.RoomId,
                             .ConnectionId = seat.ConnectionId});
}

} // namespace

BackendFarmRooms::BackendFarmRooms(TestBackend& backend) : backend(backend) {
    backend.Get<BackendBasics>();
    backend.Serve(farm::FarmRoomsPublicService::Enter, [this](const farm::EnterRequest& request,
                                                              const BackendCall& call) {
        const Core::UserId user = this->backend.Get<BackendUsers>().UserOf(call);
        // Refused before a room or seat is made, so a bad request leaves no trace in the entries.
        if (request.location() == 0) {
            throw Services::RpcException(Services::StatusCode::InvalidArgument, "No such farm location");
        }
        // Entering location 3 twice makes one room but two entries, each with its own seat, even
        // for the same player.
        Entries.push_back(
            {.User = user, .Location = request.location(), .Seat = Relay().AddMemberTo(RoomOf(request.location()))});
        farm::FarmRoomConnectionParamsResponse response;
        *response.mutable_connection() = WireOf(Entries.back().Seat);
        return response;
    });
    backend.Serve(farm::FarmRoomsPublicService::ReconnectToBattle,
                  [this](const Services::SeatWire::ConnectionParams& seat, const BackendCall& call) {
                      const Core::UserId user = this->backend.Get<BackendUsers>().UserOf(call);
                      // User, room and key must all match, so knowing a room's id is not enough to
                      // get another player's seat. The key on the wire is a string of char, which
                      // may be signed: without the conversion, a byte of 240 could read as -16 and
                      // never match.
                      const auto held = std::ranges::find_if(Entries, [&](const Entry& entry) {
                          return entry.User == user && entry.Seat.RoomId == seat.roomid() &&
                                 std::ranges::equal(entry.Seat.PrivateUserKey, seat.privatememberkey(), {}, {},
                                                    [](char byte) { return static_cast<std::uint8_t>(byte); });
                      });
                      Services::SeatWire::ReconnectResponse response;
                      // An unknown seat is answered with an error flag in a normal response,
                      // unlike the exception thrown for a bad location.
                      if (held == Entries.end()) {
                          response.set_error(true);
                      } else {
                          *response.mutable_connection() = WireOf(held->Seat);
                      }
                      return response;
                  });
}

// The relay type is complete only in this source file, and the owning pointer needs that to
// destroy it.
BackendFarmRooms::~BackendFarmRooms() = default;

LoopbackRelay& BackendFarmRooms::Relay() {
    if (!relay) {
        relay = std::make_unique<LoopbackRelay>();
    }
    return *relay;
}

std::uint16_t BackendFarmRooms::RoomOf(std::int32_t location) {
    if (const auto found = rooms.find(location); found != rooms.end()) {
        return found->second;
    }
    // The room is remembered by location, so later entries return above without adding another to
    // the relay.
    return rooms.emplace(location, Relay().AddRoom()).first->second;
}

} // namespace Orvane::Testing

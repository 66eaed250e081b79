/*
 * Hands out seats in relay rooms to callers of the farm and hub services, and gives a dropped
 * player the same seat again. An enter call goes through Seat, which finds or makes the location's
 * room, adds a member to it on the relay and notes the seat in Entries. A reconnect call goes
 * through Reseat, which answers from Entries alone. The relay starts with the first room or the
 * first request for it, and farm rooms may also seat a member that computes their world.
 */
#include "support/backend/backend_shared_rooms.h"

#include <algorithm>

#include "services/contracts/matches.farm.public.pb.h"
#include "services/contracts/matches.hubrooms.pb.h"
#include "services/grpc/rpc_exception.h"
#include "support/backend/backend_basics.h"
#include "support/backend/backend_farm_room.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_users.h"
#include "support/backend/seat_wire.h"
#include "support/relay/loopback_relay.h"

namespace Orvane::Testing {

namespace farm = matches::FarmRooms::public_;
namespace hub = matches::HubRooms;

BackendSharedRooms::BackendSharedRooms(TestBackend& backend, std::string refusal)
    : backend(backend), refusal(std::move(refusal)) {
    backend.Get<BackendBasics>();
}

// Defined here because the header only declares LoopbackRelay, and destroying the unique_ptr to it
// needs the complete type.
BackendSharedRooms::~BackendSharedRooms() = default;

void BackendSharedRooms::RoomMade(std::int32_t /*location*/, std::uint16_t /*room*/) {}

// The caller is resolved first, so a call without a known user fails before its location is looked
// at. Location 0 is what a protobuf request reads as when the field was left out, hence the
// refusal.
Services::SeatWire::ConnectionParams BackendSharedRooms::Seat(std::int32_t location, const BackendCall& call) {
    const Core::UserId user = backend.Get<BackendUsers>().UserOf(call);
    if (location == 0) {
        throw Services::RpcException(Services::StatusCode::InvalidArgument, refusal);
    }
    // RoomOf finishes before AddMemberTo runs, so the computing member of a new farm room is
    // seated ahead of the first player. A player who enters twice gets two entries with two seats.
    Entries.push_back({.User = user, .Location = location, .Seat = Relay().AddMemberTo(RoomOf(location))});
    return WireOf(Entries.back().Seat);
}

// User, room and private key must all match an entry, so one player cannot take another's seat
// with a copied key. A miss is answered with the error flag, not an exception, and Entries stays
// as it was, so the same seat can be asked for again.
Services::SeatWire::ReconnectResponse BackendSharedRooms::Reseat(const Services::SeatWire::ConnectionParams& seat,
                                                                 const BackendCall& call) {
    const Core::UserId user = backend.Get<BackendUsers>().UserOf(call);
    const auto held = std::ranges::find_if(Entries, [&](const Entry& entry) {
        // The wire key is a string of char, which may be signed: byte 0xF0 would read as -16 and
        // never equal 240 without the cast to an unsigned byte.
        return entry.User == user && entry.Seat.RoomId == seat.roomid() &&
               std::ranges::equal(entry.Seat.PrivateUserKey, seat.privatememberkey(), {}, {},
                                  [](char byte) { return static_cast<std::uint8_t>(byte); });
    });
    Services::SeatWire::ReconnectResponse response;
    if (held == Entries.end()) {
        response.set_error(true);
    } else {
        *response.mutable_connection() = WireOf(held->Seat);
    }
    return response;
}

LoopbackRelay& BackendSharedRooms::Relay() {
    if (!relay) {
        relay = std::make_unique<LoopbackRelay>();
    }
    return *relay;
}

std::uint16_t BackendSharedRooms::RoomOf(std::int32_t location) {
    if (const auto found = rooms.find(location); found != rooms.end()) {
        return found->second;
    }
    const std::uint16_t room = rooms.emplace(location, Relay().AddRoom()).first->second;
    // The room is already in the map here, so an override that asks RoomOf for this location finds
    // it instead of making a second one.
    RoomMade(location, room);
    return room;
}

BackendFarmRooms::BackendFarmRooms(TestBackend& backend) : BackendSharedRooms(backend, "No such farm location") {
    backend.Serve(farm::FarmRoomsPublicService::Enter,
                  [this](const farm::EnterRequest& request, const BackendCall& call) {
                      farm::FarmRoomConnectionParamsResponse response;
                      *response.mutable_connection() = Seat(request.location(), call);
                      return response;
                  });
    backend.Serve(farm::FarmRoomsPublicService::ReconnectToBattle,
                  [this](const Services::SeatWire::ConnectionParams& seat, const BackendCall& call) {
                      return Reseat(seat, call);
                  });
}

// Members go first because they were built on the clients, which are disposed next. The base class
// destroys the relay after this body, so both steps still have it running.
BackendFarmRooms::~BackendFarmRooms() {
    members.clear();
    for (const Ref<Relay::NetworkClient>& client : memberClients) {
        client->Dispose();
    }
}

void BackendFarmRooms::RoomMade(std::int32_t location, std::uint16_t room) {
    if (!ComputesTheRooms) {
        return;
    }
    // The computing member's seat comes straight from the relay and is not noted in Entries, which
    // keeps that list to the players' seats.
    const Ref<Relay::NetworkClient> client = Relay().Join(Relay().AddMemberTo(room));
    // Kept before the member is built, so the destructor disposes the client even if that
    // construction throws.
    memberClients.push_back(client);
    members.emplace(location,
                    std::make_unique<FarmRoomMember>(backend.Get<BackendRules>(), client, Core::LocationId{location}));
}

// Null both for a location whose room has not been made and for a room made while ComputesTheRooms
// was off.
FarmRoomMember* BackendFarmRooms::MemberOf(std::int32_t location) const {
    const auto found = members.find(location);
    return found == members.end() ? nullptr : found->second.get();
}

BackendHubRooms::BackendHubRooms(TestBackend& backend) : BackendSharedRooms(backend, "No such hub location") {
    backend.Serve(hub::HubMatchmaking::Enter, [this](const hub::EnterToHubRequest& request, const BackendCall& call) {
        hub::HubConnectionParamsResponse response;
        *response.mutable_connection() = Seat(request.location(), call);
        return response;
    });
    backend.Serve(hub::HubMatchmaking::ReconnectToBattle,
                  [this](const Services::SeatWire::ConnectionParams& seat, const BackendCall& call) {
                      return Reseat(seat, call);
                  });
}

} // namespace Orvane::Testing

#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ids/user_id.h"
#include "relay/network_client.h"
#include "services/rooms/connection_wire.h"
#include "support/backend/test_backend.h"

namespace Orvane::Testing {

class FarmRoomMember;
class LoopbackRelay;

// The shared rooms of the backend: each location is one room of a relay of its own, and every entry is a new seat in
// it. A player who dropped out gets their seat back.
class BackendSharedRooms {
public:
    struct Entry {
        Core::UserId User;
        std::int32_t Location = 0;
        Relay::ConnectionParameters Seat;
    };

    // Every seat given out, oldest first.
    std::vector<Entry> Entries;

    // The relay of the rooms, started when it is first needed; a test seats a room's computing member there.
    LoopbackRelay& Relay();
    // The room of a location, made when it is first asked for.
    std::uint16_t RoomOf(std::int32_t location);

protected:
    // What a request for no location is refused with.
    BackendSharedRooms(TestBackend& backend, std::string refusal);
    virtual ~BackendSharedRooms();

    // Called once for each room, when it is made.
    virtual void RoomMade(std::int32_t location, std::uint16_t room);

    // A new seat for the player of the call in the room of the location.
    Services::SeatWire::ConnectionParams Seat(std::int32_t location, const BackendCall& call);
    // The seat that the player of the call held, if it is this one.
    Services::SeatWire::ReconnectResponse Reseat(const Services::SeatWire::ConnectionParams& seat,
                                                 const BackendCall& call);

    TestBackend& backend;

private:
    std::string refusal;
    std::unique_ptr<LoopbackRelay> relay;
    // By location.
    std::map<std::int32_t, std::uint16_t> rooms;
};

// The farm rooms: everyone who farms a location shares its room. When the rooms are computed, a room takes a
// `FarmRoomMember` on its first seat, which computes the farm's world for everyone in it.
class BackendFarmRooms final : public BackendSharedRooms {
public:
    explicit BackendFarmRooms(TestBackend& backend);
    ~BackendFarmRooms() override;

    // Whether a room made from now on takes a member that computes its world; without one its world stands still.
    bool ComputesTheRooms = false;

    // The member that computes the room of a farm location, if it has one.
    FarmRoomMember* MemberOf(std::int32_t location) const;

private:
    void RoomMade(std::int32_t location, std::uint16_t room) override;

    // By location.
    std::map<std::int32_t, std::unique_ptr<FarmRoomMember>> members;
    std::vector<Ref<Relay::NetworkClient>> memberClients;
};

// The hub rooms: everyone in a town meets in its room.
class BackendHubRooms final : public BackendSharedRooms {
public:
    explicit BackendHubRooms(TestBackend& backend);
};

} // namespace Orvane::Testing

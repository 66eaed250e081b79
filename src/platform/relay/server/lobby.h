#pragma once

#include <map>

#include "platform/relay/server/room.h"

namespace Orvane::Ostrel {

// The server without its socket: it challenges each new connection and routes the packets of admitted ones to their
// room.
class Lobby {
public:
    explicit Lobby(Outlet& outlet) : outlet(outlet) {}

    std::uint64_t CreateRoom();
    bool DeleteRoom(std::uint64_t roomId);
    Room* FindRoom(std::uint64_t roomId);

    void OnConnected(PeerId peer);
    // A malformed packet is dropped and has no other effect.
    void OnPacket(PeerId peer, Lane lane, ByteView packet);
    void OnDisconnected(PeerId peer);

    // Sends the clocks, and turns away those who have left their challenge unanswered for too long.
    void Tick();

private:
    struct Visitor {
        Digest Nonce;
        SteadyClock::time_point Deadline;
    };

    struct Guest {
        std::uint64_t RoomId;
        std::uint64_t MemberId;
    };

    void OnHello(PeerId peer, const Hello& hello);

    // Null when the peer was never admitted, or its room or its place in it is gone.
    Room* RoomOf(PeerId peer);

    Outlet& outlet;
    std::map<std::uint64_t, Room> rooms;
    std::map<PeerId, Visitor> visitors;
    std::map<PeerId, Guest> guests;
    std::uint64_t lastRoomId = 0;
};

} // namespace Orvane::Ostrel

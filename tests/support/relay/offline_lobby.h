#pragma once

#include <map>

#include "platform/relay/server/lobby.h"

namespace Orvane::Testing {

// The server's logic with one room and no socket, for packets that the client library would never send.
class OfflineLobby final : private Ostrel::Outlet {
public:
    // Adds a member of all groups, and admits and attaches it as this peer with connection id 1.
    void Seat(Ostrel::PeerId peer);

    void Deliver(Ostrel::PeerId peer, const Ostrel::Message& message);

    // What the server sent to each peer. Sending a packet that does not parse throws.
    std::map<Ostrel::PeerId, std::vector<Ostrel::Message>> Sent;
    std::map<Ostrel::PeerId, Relay::ConnectionStatus> Closed;
    Ostrel::Lobby Lobby{*this};

private:
    void Send(Ostrel::PeerId peer, Ostrel::Lane lane, Ostrel::ByteView packet) override;
    void Close(Ostrel::PeerId peer, Relay::ConnectionStatus reason) override { Closed[peer] = reason; }
    void SetTimeout(Ostrel::PeerId, std::chrono::seconds) override {}

    std::uint64_t roomId = Lobby.CreateRoom();
};

} // namespace Orvane::Testing

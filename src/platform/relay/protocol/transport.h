#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/relay/protocol/outlet.h"

struct _ENetHost;

namespace Orvane::Ostrel {

struct Endpoint {
    std::array<std::uint8_t, 4> Ip{};
    std::uint16_t Port = 0;

    // May block on a name server. Throws IOException when the host has no address.
    static Endpoint Resolve(const std::string& host, std::uint16_t port);
};

struct TransportEvent {
    enum class Kind { Connected, Received, Disconnected };

    Kind What;
    PeerId Peer;
    Ostrel::Lane Lane = Lane::Reliable;
    Bytes Packet;
    std::optional<ConnectionStatus> Reason; // why the other side closed the connection; none after a time-out
};

// One UDP socket with its connections. `Wake` and `Wait` may be called from any thread, the rest by one at a time.
class Transport final : public Outlet {
public:
    // Listens when given an address; port 0 stands for any free one. Throws IOException.
    Transport(const std::optional<Endpoint>& address, std::size_t peerCount);
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;
    ~Transport();

    Endpoint LocalEndpoint() const;
    PeerId Connect(const Endpoint& server);

    bool IsFull(PeerId peer) const { return backlogs[peer] >= MaxOutFrames; }
    void Send(PeerId peer, Lane lane, ByteView packet) override;
    void Close(PeerId peer, ConnectionStatus reason) override;
    void SetTimeout(PeerId peer, std::chrono::seconds timeout) override;

    // Sends what is queued and tells every peer once, without waiting for answers.
    void AbortAll(ConnectionStatus reason);

    // Sends, resends and receives; nothing when there is no more to report. Throws IOException when the socket fails.
    std::optional<TransportEvent> Poll();

    // Blocks until a datagram arrives, `Wake` is called or it is time to resend.
    void Wait() const;
    void Wake() const;

    // Adds the traffic since the last call, and stores the peer's round-trip time.
    void Measure(PeerId peer, Relay::Statistics& statistics);

private:
    void LimitBackoff();

    // Per peer, the packets that are queued or unacknowledged. A packet takes itself off when it is freed.
    std::vector<std::size_t> backlogs;
    _ENetHost* host = nullptr;
    int wakeSignal = -1;
};

} // namespace Orvane::Ostrel

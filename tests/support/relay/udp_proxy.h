#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include <netinet/in.h>

#include "relay/network_client.h"

namespace Orvane::Testing {

// A bad network between one client and a relay on loopback. It passes everything on until told otherwise.
class UdpProxy {
public:
    // Points the seat at the proxy.
    explicit UdpProxy(Relay::ConnectionParameters& seat);
    ~UdpProxy();

    // The shares of the datagrams that are lost on each way.
    void SetLoss(float toServer, float toClient);

    // The share of the datagrams that are held back until a later one has passed.
    void SetReordering(float share) { reordering = share; }

    // Sends the server a datagram that seems to come from the client.
    void Inject(const std::vector<std::uint8_t>& datagram) const;

    int DroppedCount() const { return dropped; }
    int ReorderedCount() const { return reordered; }

private:
    using Datagram = std::vector<std::uint8_t>;

    struct Way {
        sockaddr_in Destination{};
        std::atomic<float> Loss = 0.0f;
        std::optional<Datagram> HeldBack;
    };

    void Serve(const std::stop_token& stop);
    void Pass(Way& way, Datagram datagram);
    void Send(const Way& way, const Datagram& datagram) const;
    bool Happens(float chance);

    int socket = -1;
    Way toServer;
    Way toClient;
    std::atomic<float> reordering = 0.0f;
    std::atomic<int> dropped = 0;
    std::atomic<int> reordered = 0;
    std::mt19937 random{1};
    std::jthread thread;
};

} // namespace Orvane::Testing

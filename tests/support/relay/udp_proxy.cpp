/*
 * Relays datagrams between a client and a server through one socket, on a thread of its own, and
 * loses or reorders some on the way. Serve tells the direction by the sender and Pass decides the
 * fate of each datagram. The settings and counters are atomic because the test's thread uses them
 * while Serve runs.
 */
#include "support/relay/udp_proxy.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Orvane::Testing {
namespace {

// Bounds how long the destructor waits for the thread to notice a stop when no traffic arrives.
constexpr int StopCheckMilliseconds = 10;
constexpr std::size_t LargestDatagram = 4096;

sockaddr_in Loopback(std::uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

} // namespace

UdpProxy::UdpProxy(Relay::ConnectionParameters& seat) : socket(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in own = Loopback(0);
    socklen_t size = sizeof(own);
    auto* address = reinterpret_cast<sockaddr*>(&own);
    // Binding to port 0 lets the system choose a free port, and getsockname then reads it back.
    if (bind(socket, address, size) != 0 || getsockname(socket, address, &size) != 0) {
        throw IOException("The proxy could not open its socket");
    }
    // One exchange does both halves: the seat gets the proxy's port, and its former port becomes
    // the server's address here.
    toServer.Destination = Loopback(std::exchange(seat.ServerUdpPort, ntohs(own.sin_port)));
    thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

UdpProxy::~UdpProxy() {
    // Assigning an empty thread requests a stop and joins, which must happen before the socket
    // that Serve uses is closed.
    thread = {};
    close(socket);
}

void UdpProxy::SetLoss(float lossToServer, float lossToClient) {
    toServer.Loss = lossToServer;
    toClient.Loss = lossToClient;
}

// Goes around Pass, so it is neither lost, held back nor counted.
void UdpProxy::Inject(const Datagram& datagram) const {
    Send(toServer, datagram);
}

void UdpProxy::Serve(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        pollfd source{socket, POLLIN, 0};
        if (poll(&source, 1, StopCheckMilliseconds) <= 0) {
            continue;
        }
        Datagram datagram(LargestDatagram);
        sockaddr_in sender{};
        socklen_t size = sizeof(sender);
        const auto length =
            recvfrom(socket, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&sender), &size);
        if (length < 0) {
            continue;
        }
        datagram.resize(length);
        if (sender.sin_port == toServer.Destination.sin_port) {
            Pass(toClient, std::move(datagram));
        } else {
            // Any sender other than the server's port counts as the client, whose address is
            // learnt from its latest datagram.
            toClient.Destination = sender;
            Pass(toServer, std::move(datagram));
        }
    }
}

// Each way holds back one datagram at most. If A is held and B passes, the receiver gets B, then
// A; a lost datagram does not release A.
void UdpProxy::Pass(Way& way, Datagram datagram) {
    if (Happens(way.Loss)) {
        ++dropped;
    } else if (!way.HeldBack && Happens(reordering)) {
        way.HeldBack = std::move(datagram);
    } else {
        Send(way, datagram);
        if (way.HeldBack) {
            Send(way, *std::exchange(way.HeldBack, std::nullopt));
            ++reordered;
        }
    }
}

void UdpProxy::Send(const Way& way, const Datagram& datagram) const {
    sendto(socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&way.Destination),
           sizeof(way.Destination));
}

bool UdpProxy::Happens(float chance) {
    return std::bernoulli_distribution(chance)(random);
}

} // namespace Orvane::Testing

/*
 * Carries packets over an ENet host, where a PeerId is an index into the host's peer array and a
 * Lane is an ENet channel number. Poll does the network work and returns one event at a time; once
 * it has none, Wait sleeps until a datagram, a Wake or the resend interval. ENet does no locking
 * of its own, whereas Wake touches only the eventfd and can interrupt a Wait from another thread.
 * Each queued packet is counted in its peer's backlog until ENet frees it.
 */
#include "platform/relay/protocol/transport.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <system_error>

#include <enet/enet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace Orvane::Ostrel {
namespace {

constexpr int ResendCheckMilliseconds = 10;
constexpr enet_uint32 LongestResendMilliseconds = 1000;
constexpr auto LaneCount = static_cast<std::size_t>(Lane::Count);

std::string LastSystemError() {
    return std::system_category().message(errno);
}

ENetAddress AddressOf(const Endpoint& endpoint) {
    return {std::bit_cast<enet_uint32>(endpoint.Ip), endpoint.Port};
}

Endpoint EndpointOf(const ENetAddress& address) {
    return {std::bit_cast<decltype(Endpoint::Ip)>(address.host), address.port};
}

enet_uint32 FlagsOf(Lane lane) {
    switch (lane) {
    case Lane::Reliable:
        return ENET_PACKET_FLAG_RELIABLE;
    case Lane::Unordered:
        // Without the fragment flag ENet would send an unreliable packet larger than the MTU as
        // reliable fragments. Leaving out UNSEQUENCED, as the ordered lanes do, makes ENet drop
        // overtaken packets per channel.
        return ENET_PACKET_FLAG_UNSEQUENCED | ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
    default:
        return ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
    }
}

std::optional<ConnectionStatus> ReasonOf(enet_uint32 data) {
    const auto reason = static_cast<ConnectionStatus>(data);
    // The number comes from the other side and may be anything, so only values within the range of
    // ending statuses pass. The check relies on the order of the enum.
    const bool isEnding =
        reason > ConnectionStatus::Connected && reason <= ConnectionStatus::DisconnectedByAccessDenied;
    return isEnding ? std::optional(reason) : std::nullopt;
}

TransportEvent Translate(const ENetEvent& event) {
    const PeerId peer = event.peer->incomingPeerID;
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        // Left to itself, ENet discards unreliable packets whenever the round-trip time wavers.
        event.peer->packetThrottleDeceleration = 0;
        return {.What = TransportEvent::Kind::Connected, .Peer = peer};
    }
    if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        return {.What = TransportEvent::Kind::Disconnected, .Peer = peer, .Reason = ReasonOf(event.data)};
    }
    // Only a received packet gets this far. It belongs to the caller of ENet, so it is copied
    // first and then destroyed.
    Bytes packet(event.packet->data, event.packet->data + event.packet->dataLength);
    enet_packet_destroy(event.packet);
    return {TransportEvent::Kind::Received, peer, static_cast<Lane>(event.channelID), std::move(packet)};
}

} // namespace

Endpoint Endpoint::Resolve(const std::string& host, std::uint16_t port) {
    ENetAddress address{ENET_HOST_ANY, port};
    if (enet_address_set_host(&address, host.c_str()) != 0) {
        throw IOException("Host {0} has no address", host);
    }
    return EndpointOf(address);
}

// Queued packets keep pointers into `backlogs`, so the vector must not be resized while the host
// exists.
Transport::Transport(const std::optional<Endpoint>& address, std::size_t peerCount) : backlogs(peerCount) {
    [[maybe_unused]] static const int initialized = enet_initialize();
    const ENetAddress local = AddressOf(address.value_or(Endpoint()));
    host = enet_host_create(address ? &local : nullptr, peerCount, LaneCount, 0, 0);
    if (!host) {
        throw IOException("Could not open a socket: {0}", LastSystemError());
    }
    host->maximumPacketSize = MaxPacketSize;
    wakeSignal = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wakeSignal < 0) {
        // The text is taken before the cleanup can change errno. The host is destroyed by hand
        // because no destructor runs when a constructor throws.
        const std::string error = LastSystemError();
        enet_host_destroy(host);
        throw IOException("Could not create a wake signal: {0}", error);
    }
}

Transport::~Transport() {
    // Frees the packets still queued, whose callbacks count down in `backlogs`; the members are
    // still alive at this point.
    enet_host_destroy(host);
    close(wakeSignal);
}

Endpoint Transport::LocalEndpoint() const {
    return EndpointOf(host->address);
}

PeerId Transport::Connect(const Endpoint& server) {
    const ENetAddress address = AddressOf(server);
    // Only starts the handshake; the outcome arrives later as an event from Poll.
    const ENetPeer* peer = enet_host_connect(host, &address, LaneCount, 0);
    if (!peer) {
        throw IOException("No connection is free");
    }
    return peer->incomingPeerID;
}

void Transport::Send(PeerId peer, Lane lane, ByteView packet) {
    ENetPeer* target = &host->peers[peer];
    if (IsFull(peer)) {
        // Unlike Close, this does not wait for the queue: ENet discards what is waiting and sends
        // the reason.
        enet_peer_disconnect(target, static_cast<enet_uint32>(ConnectionStatus::DisconnectedByMaxOutFrames));
        return;
    }
    ENetPacket* queued = enet_packet_create(packet.data(), packet.size(), FlagsOf(lane));
    if (!queued) {
        throw std::bad_alloc();
    }
    // Counted before the send, because the callback counts down whenever ENet frees the packet, be
    // it acknowledged, dropped or refused. A refused send takes a backlog of 4 to 5 and back to 4.
    queued->userData = &++backlogs[peer];
    queued->freeCallback = [](ENetPacket* freed) { --*static_cast<std::size_t*>(freed->userData); };
    // ENet takes ownership only on success, so a refused packet must be destroyed here.
    if (enet_peer_send(target, static_cast<enet_uint8>(lane), queued) != 0) {
        enet_packet_destroy(queued);
    }
}

void Transport::Close(PeerId peer, ConnectionStatus reason) {
    enet_peer_disconnect_later(&host->peers[peer], static_cast<enet_uint32>(reason));
}

void Transport::SetTimeout(PeerId peer, std::chrono::seconds timeout) {
    const auto milliseconds = static_cast<enet_uint32>(std::chrono::milliseconds(timeout).count());
    // With equal minimum and maximum only the age of an unacknowledged message decides. ENet reads
    // 0 as its own default, so the timeout must be at least a second to take effect; 65535 seconds
    // still fit, as 65535000 ms.
    enet_peer_timeout(&host->peers[peer], 0, milliseconds, milliseconds);
}

void Transport::AbortAll(ConnectionStatus reason) {
    // Gives queued packets one chance to leave, since enet_peer_disconnect_now resets the peer at
    // once and raises no local event.
    enet_host_flush(host);
    for (ENetPeer& peer : std::span(host->peers, host->peerCount)) {
        enet_peer_disconnect_now(&peer, static_cast<enet_uint32>(reason));
    }
}

std::optional<TransportEvent> Transport::Poll() {
    ENetEvent event;
    // Cleared so that a failure without an error number is not mistaken for an older one.
    errno = 0;
    const int result = enet_host_service(host, &event, 0);
    if (result > 0) {
        return Translate(event);
    }
    // An oversized datagram is reported as a failure too, but without an error number: anyone may send one.
    if (result < 0 && errno != 0 && errno != EAGAIN && errno != EINTR) {
        throw IOException("The socket failed: {0}", LastSystemError());
    }
    LimitBackoff();
    return std::nullopt;
}

// ENet doubles the wait before each resend without limit and notices a time-out only when it resends. An outage would
// then stall the stream, and delay the time-out, by up to its own length again.
void Transport::LimitBackoff() {
    for (ENetPeer& peer : std::span(host->peers, host->peerCount)) {
        // At a round trip of 100 ms the limit is 1000 ms, so a wait that doubled from 800 to 1600
        // is cut to 1000. At 800 ms it is 1600, which leaves slow links time to answer.
        const enet_uint32 limit = std::max(LongestResendMilliseconds, 2 * peer.roundTripTime);
        ENetList* sent = &peer.sentReliableCommands;
        for (ENetListIterator node = enet_list_begin(sent); node != enet_list_end(sent); node = enet_list_next(node)) {
            // The list node is the first member of the command, which makes the cast valid.
            auto* command = reinterpret_cast<ENetOutgoingCommand*>(node);
            if (command->roundTripTimeout > limit) {
                command->roundTripTimeout = limit;
                // ENet skips its resend check until nextTimeout, so without this the shorter wait
                // would go unnoticed until the old time.
                peer.nextTimeout = host->serviceTime;
            }
        }
    }
}

void Transport::Wait() const {
    std::array<pollfd, 2> sources{{{host->socket, POLLIN, 0}, {wakeSignal, POLLIN, 0}}};
    poll(sources.data(), sources.size(), ResendCheckMilliseconds);
    if (sources[1].revents != 0) {
        eventfd_t wakes = 0;
        // Resets the counter, or each later Wait would return at once. Several Wakes merge into
        // one, and a Wake that comes before the Wait is not lost.
        eventfd_read(wakeSignal, &wakes);
    }
}

void Transport::Wake() const {
    eventfd_write(wakeSignal, 1);
}

void Transport::Measure(PeerId peer, Relay::Statistics& statistics) {
    // Each total is set back to zero as it is added, so ENet's 32-bit counters do not pile up.
    // They cover the whole host; only the round-trip time belongs to `peer`.
    statistics.ReceivePacketCount += std::exchange(host->totalReceivedPackets, 0);
    statistics.SendPacketCount += std::exchange(host->totalSentPackets, 0);
    statistics.ReceiveSize += std::exchange(host->totalReceivedData, 0);
    statistics.SendSize += std::exchange(host->totalSentData, 0);
    // Outside a connection ENet holds only its initial guess.
    if (host->peers[peer].state == ENET_PEER_STATE_CONNECTED) {
        statistics.RttInMs = host->peers[peer].roundTripTime;
    }
}

} // namespace Orvane::Ostrel

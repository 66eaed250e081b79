/*
 * Drives a lobby from a socket on a thread of its own. Each step ticks the lobby if that is due
 * and hands it transport events until none is left; then the thread sleeps in Wait. The mutex is
 * held for a whole step, so Administer changes the lobby between steps.
 */
#include "platform/relay/server/relay_server.h"

#include "platform/base/log.h"

namespace Orvane::Ostrel {
namespace {

constexpr std::size_t MaxConnections = 256;
constexpr int MaxEventsPerStep = 1024;
constexpr std::chrono::milliseconds TickPeriod{250};

} // namespace

// The thread is the last member declared, so it starts when the transport and the lobby already
// exist.
RelayServer::RelayServer(const Endpoint& address)
    : transport(address, MaxConnections), thread([this](const std::stop_token& stop) { Serve(stop); }) {}

// The stop is requested before the wake-up, or the thread could wake, see no request and sleep
// again. AbortAll follows the join because the transport serves one thread at a time.
RelayServer::~RelayServer() {
    thread.request_stop();
    transport.Wake();
    thread.join();
    transport.AbortAll(ConnectionStatus::DisconnectedByRoomDeleted);
}

void RelayServer::Serve(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        // Stays true when Step throws, so a failing socket leads to Wait and not to a busy loop.
        bool isIdle = true;
        try {
            isIdle = Step();
        } catch (const std::exception& error) {
            // One unreachable peer fails the socket for a moment; the others are still to be served.
            Log::Warning("Relay server: {0}", error.what());
        }
        if (isIdle) {
            transport.Wait();
        }
    }
}

bool RelayServer::Step() {
    const std::scoped_lock lock(mutex);
    if (const auto now = SteadyClock::now(); now >= nextTick) {
        nextTick = now + TickPeriod;
        lobby.Tick();
    }
    // The limit ends the step under heavy traffic, releasing the mutex and letting ticks come due.
    for (int handled = 0; handled < MaxEventsPerStep; ++handled) {
        const std::optional<TransportEvent> event = transport.Poll();
        if (!event) {
            return true;
        }
        Dispatch(*event);
    }
    return false;
}

void RelayServer::Dispatch(const TransportEvent& event) {
    switch (event.What) {
    case TransportEvent::Kind::Connected:
        return lobby.OnConnected(event.Peer);
    case TransportEvent::Kind::Received:
        return lobby.OnPacket(event.Peer, event.Lane, event.Packet);
    case TransportEvent::Kind::Disconnected:
        return lobby.OnDisconnected(event.Peer);
    }
}

} // namespace Orvane::Ostrel

#pragma once

#include <mutex>
#include <stop_token>
#include <thread>

#include "platform/relay/protocol/transport.h"
#include "platform/relay/server/lobby.h"

namespace Orvane::Ostrel {

// A lobby behind a socket, served by a thread of its own. Destroying it ends every connection as a deleted room does.
class RelayServer {
public:
    explicit RelayServer(const Endpoint& address);
    ~RelayServer();

    Endpoint Address() const { return transport.LocalEndpoint(); }

    // Runs `change(lobby)` between two steps of the server.
    template <typename Change>
    auto Administer(Change change) {
        const std::scoped_lock lock(mutex);
        transport.Wake();
        return change(lobby);
    }

private:
    void Serve(const std::stop_token& stop);
    // False when it stopped for a breather with events left.
    bool Step();
    void Dispatch(const TransportEvent& event);

    std::mutex mutex;
    Transport transport;
    Lobby lobby{transport};
    SteadyClock::time_point nextTick;
    std::jthread thread;
};

} // namespace Orvane::Ostrel

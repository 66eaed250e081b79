#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>

#include "platform/relay/client/client_log.h"
#include "platform/relay/client/server_clock.h"
#include "platform/relay/protocol/transport.h"

namespace Orvane::Ostrel {

struct ConnectionSettings {
    std::string Host;
    std::uint16_t Port;
    std::uint64_t RoomId;
    std::uint64_t MemberId;
    std::uint16_t ConnectionId;
    Bytes PrivateKey;
    std::uint16_t DisconnectSeconds;
};

// One member's connection to its room, served by a thread of its own.
//
// Sends wait in order until the server has admitted the member. Once the connection has ended they are dropped, so
// that a game which has not looked at the status yet, or is on its way out, is not troubled by errors.
class ClientConnection {
public:
    ClientConnection(ConnectionSettings settings, ClientLog& log);

    ConnectionStatus Status();
    Relay::Statistics Statistics();
    std::uint64_t ServerTime();

    // Moves received commands out until `commands` is full, and returns how many.
    std::size_t Receive(std::span<Relay::S2CCommand> commands);

    // From now on, Receive gives only what had arrived at the last call of either of these.
    void HoldArrivals();
    void ReleaseArrivals();

    // The lane of all following field writes.
    void SetLane(Lane lane);

    NetworkObjectId BeginObject(std::uint16_t objectTemplate, std::uint64_t accessGroup);
    void CompleteObject(const NetworkObjectId& id, bool giveToRoom);
    void SendReliably(const Message& message);
    void SendField(const NetworkObjectId& id, const Message& write);

    // Lets the thread deliver what is queued and then end; the destructor waits for that. It gives up on a server that
    // stays silent for a few seconds.
    void Retire(bool leaveRoom);
    bool HasEnded() { return Status() > ConnectionStatus::Connected; }

    // Blocks until the server has handled everything sent so far and all it sent before has arrived, or until the
    // connection has ended. False when the deadline came first.
    bool AwaitRoundTrip(SteadyClock::time_point deadline);

private:
    struct Outgoing {
        Ostrel::Lane Lane;
        Bytes Packet;
    };

    void Run();

    // These run with the mutex held.
    void Enqueue(Lane lane, const Message& message);
    void Step();
    void SendQueued();
    void Measure();
    void OnEvent(const TransportEvent& event);
    void OnMessage(Message message);
    ConnectionStatus DiagnoseTimeout() const;
    void End(ConnectionStatus reason);

    const ConnectionSettings settings;
    ClientLog& log;
    Transport transport{std::nullopt, 1};
    PeerId server = 0;

    std::mutex mutex;
    std::condition_variable progress;
    ConnectionStatus status = ConnectionStatus::Connecting;
    Relay::Statistics statistics;
    ServerClock clock;
    SteadyClock::time_point lastHeard;
    std::vector<Outgoing> outbox;
    std::deque<Message> inbox;
    std::optional<std::size_t> heldCount; // at the back of the inbox; nothing while arrivals are not held
    Lane fieldLane = Lane::Reliable;
    std::uint32_t lastObjectNumber = 0;
    std::unordered_set<NetworkObjectId> drafts;
    std::uint64_t lastEchoSent = 0;
    std::uint64_t lastEchoReceived = 0;
    bool isRetiring = false;
    std::uint64_t finalEcho = 0; // ends a connection that retires without leaving the room

    std::jthread thread;
};

} // namespace Orvane::Ostrel

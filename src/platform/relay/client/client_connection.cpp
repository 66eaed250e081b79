/*
 * Runs one connection as two sides that meet under a single mutex. Callers put serialized messages
 * in the outbox and take arrivals from the inbox; the thread in Run sends the one, fills the other
 * and handles admission, clock and echo messages itself. The code tells an ended connection by a
 * status that compares greater than Connected. End is the one way into such a status, and it wakes
 * whoever waits.
 */
#include "platform/relay/client/client_connection.h"

#include <fmt/format.h>

#include "platform/relay/client/command_translation.h"

namespace Orvane::Ostrel {
namespace {

using Relay::OstrelLogLevel;

constexpr std::chrono::seconds LongestFarewell{3};

} // namespace

// The thread is the last member, so everything Run touches is built before it starts, and on
// destruction it is joined before any of that goes.
ClientConnection::ClientConnection(ConnectionSettings settings, ClientLog& log)
    : settings(std::move(settings)), log(log), thread([this] { Run(); }) {}

ConnectionStatus ClientConnection::Status() {
    const std::scoped_lock lock(mutex);
    return status;
}

Relay::Statistics ClientConnection::Statistics() {
    const std::scoped_lock lock(mutex);
    return statistics;
}

std::uint64_t ClientConnection::ServerTime() {
    const std::scoped_lock lock(mutex);
    return clock.Read();
}

std::size_t ClientConnection::Receive(std::span<Relay::S2CCommand> commands) {
    const std::scoped_lock lock(mutex);
    std::size_t count = 0;
    // Held arrivals sit at the back: with five messages in the inbox and a held count of two, the
    // first three can be taken. A message that has no command is popped without using up a slot.
    for (; count < commands.size() && inbox.size() > heldCount.value_or(0); inbox.pop_front()) {
        if (TranslateToCommand(inbox.front(), commands[count])) {
            ++count;
        }
    }
    return count;
}

void ClientConnection::HoldArrivals() {
    const std::scoped_lock lock(mutex);
    heldCount = 0;
}

void ClientConnection::ReleaseArrivals() {
    const std::scoped_lock lock(mutex);
    // Moves the mark only while arrivals are held; without this check the call would begin holding
    // them.
    if (heldCount) {
        heldCount = 0;
    }
}

void ClientConnection::SetLane(Lane lane) {
    const std::scoped_lock lock(mutex);
    fieldLane = lane;
}

NetworkObjectId ClientConnection::BeginObject(std::uint16_t objectTemplate, std::uint64_t accessGroup) {
    const std::scoped_lock lock(mutex);
    const auto id = NetworkObjectId::CreateMemberObjectId(settings.MemberId, ++lastObjectNumber, settings.ConnectionId);
    // While the id is a draft, SendField puts its writes on the reliable lane, behind this
    // creation; CompleteObject ends that.
    drafts.insert(id);
    Enqueue(Lane::Reliable, CreateObject{id, objectTemplate, accessGroup});
    return id;
}

void ClientConnection::CompleteObject(const NetworkObjectId& id, bool giveToRoom) {
    const std::scoped_lock lock(mutex);
    drafts.erase(id);
    Enqueue(Lane::Reliable, CreatedObject{id, giveToRoom});
}

void ClientConnection::SendReliably(const Message& message) {
    const std::scoped_lock lock(mutex);
    Enqueue(Lane::Reliable, message);
}

// The first fields of an object are part of its creation, and so are as reliable as that.
void ClientConnection::SendField(const NetworkObjectId& id, const Message& write) {
    const std::scoped_lock lock(mutex);
    Enqueue(drafts.contains(id) ? Lane::Reliable : fieldLane, write);
}

void ClientConnection::Retire(bool leaveRoom) {
    const std::scoped_lock lock(mutex);
    isRetiring = true;
    if (leaveRoom) {
        Enqueue(Lane::Reliable, Leave());
    } else {
        // Queued behind everything sent so far, so when OnMessage sees this number come back, the
        // connection can end.
        finalEcho = ++lastEchoSent;
        Enqueue(Lane::Reliable, Echo{finalEcho});
    }
}

bool ClientConnection::AwaitRoundTrip(SteadyClock::time_point deadline) {
    std::unique_lock lock(mutex);
    const std::uint64_t number = ++lastEchoSent;
    Enqueue(Lane::Reliable, Echo{number});
    // Waiting gives up the mutex, without which the thread could not step. On a connection that
    // has already ended the echo is dropped and the condition holds at once.
    return progress.wait_until(lock, deadline,
                               [&] { return lastEchoReceived >= number || status > ConnectionStatus::Connected; });
}

void ClientConnection::Run() {
    try {
        server = transport.Connect(Endpoint::Resolve(settings.Host, settings.Port));
        transport.SetTimeout(server, std::chrono::seconds(settings.DisconnectSeconds));
        // The mutex is free during Wait, so that callers can queue messages, and during HasEnded,
        // which locks it itself.
        for (; !HasEnded(); transport.Wait()) {
            const std::scoped_lock lock(mutex);
            Step();
        }
    } catch (const std::exception& error) {
        log.Write(OstrelLogLevel::Error, error.what());
        const std::scoped_lock lock(mutex);
        End(ConnectionStatus::DisconnectedByIOError);
    }
}

void ClientConnection::Enqueue(Lane lane, const Message& message) {
    // Messages that wait for admission count towards this limit too. End sets the status, so the
    // check below then drops this message as well.
    if (outbox.size() >= MaxOutFrames) {
        End(ConnectionStatus::DisconnectedByMaxOutFrames);
    }
    if (status > ConnectionStatus::Connected) {
        return;
    }
    // One wake is enough for a batch, because SendQueued takes the whole outbox at once.
    if (outbox.empty()) {
        transport.Wake();
    }
    outbox.push_back({lane, Serialize(message)});
}

void ClientConnection::Step() {
    if (isRetiring) {
        transport.SetTimeout(server, LongestFarewell);
    }
    SendQueued();
    while (const std::optional<TransportEvent> event = transport.Poll()) {
        OnEvent(*event);
    }
    Measure();
}

void ClientConnection::SendQueued() {
    if (status != ConnectionStatus::Connected) {
        return;
    }
    for (const Outgoing& outgoing : std::exchange(outbox, {})) {
        if (transport.IsFull(server)) {
            // The rest of the batch, already out of the outbox, is dropped too.
            return End(ConnectionStatus::DisconnectedByMaxOutFrames);
        }
        transport.Send(server, outgoing.Lane, outgoing.Packet);
        ++statistics.LastFrameId;
    }
}

void ClientConnection::Measure() {
    const std::uint64_t heardBefore = statistics.ReceivePacketCount;
    transport.Measure(server, statistics);
    if (statistics.ReceivePacketCount != heardBefore) {
        lastHeard = SteadyClock::now();
    }
}

void ClientConnection::OnEvent(const TransportEvent& event) {
    if (event.What == TransportEvent::Kind::Disconnected) {
        return End(event.Reason.value_or(DiagnoseTimeout()));
    }
    if (event.What != TransportEvent::Kind::Received) {
        return;
    }
    if (std::optional<Message> message = Parse(event.Packet)) {
        OnMessage(std::move(*message));
    } else {
        log.Write(OstrelLogLevel::Warn, fmt::format("Dropped a malformed packet of {0} bytes", event.Packet.size()));
    }
}

void ClientConnection::OnMessage(Message message) {
    if (const auto* challenge = std::get_if<Challenge>(&message)) {
        const Hello hello{settings.RoomId, settings.MemberId, settings.ConnectionId, settings.DisconnectSeconds,
                          ProveKey(challenge->Nonce, settings.PrivateKey)};
        // Sent directly, because the outbox is held back until a Welcome has made the status
        // Connected.
        transport.Send(server, Lane::Reliable, Serialize(hello));
    } else if (std::holds_alternative<Welcome>(message) && status == ConnectionStatus::Connecting) {
        status = ConnectionStatus::Connected;
        log.Write(OstrelLogLevel::Info, fmt::format("Member {0} entered room {1}", settings.MemberId, settings.RoomId));
        SendQueued();
    } else if (const auto* reading = std::get_if<RoomClock>(&message)) {
        // Refreshes the round trip time first, since half of it is passed along with the reading:
        // 80 ms gives 40 ms.
        Measure();
        clock.Adjust(*reading, std::chrono::milliseconds(statistics.RttInMs / 2));
    } else if (const auto* echo = std::get_if<Echo>(&message)) {
        lastEchoReceived = echo->Number;
        progress.notify_all();
        if (isRetiring && echo->Number == finalEcho) {
            End(ConnectionStatus::DisconnectedByClientStopped);
        }
    } else {
        inbox.push_back(std::move(message));
        if (heldCount) {
            ++*heldCount;
        }
    }
}

// The server sends its clock several times a second, whether or not it hears us.
ConnectionStatus ClientConnection::DiagnoseTimeout() const {
    // Three quarters of the timeout: with 10 seconds, a packet heard less than 7.5 seconds ago
    // shows that the server still reached us, so the status is not put down to silence.
    const bool isHeard = SteadyClock::now() - lastHeard < std::chrono::milliseconds(settings.DisconnectSeconds * 750);
    return isHeard ? ConnectionStatus::RetransmitOverflow : ConnectionStatus::DisconnectedByTimeout;
}

// The first reason stands; later calls change nothing. Waking the transport lets Run leave its
// Wait and find the connection ended.
void ClientConnection::End(ConnectionStatus reason) {
    if (status > ConnectionStatus::Connected) {
        return;
    }
    status = reason;
    outbox.clear();
    progress.notify_all();
    transport.Wake();
    log.Write(isRetiring ? OstrelLogLevel::Info : OstrelLogLevel::Warn,
              fmt::format("Member {0} left room {1} with status {2}", settings.MemberId, settings.RoomId,
                          static_cast<int>(reason)));
}

} // namespace Orvane::Ostrel

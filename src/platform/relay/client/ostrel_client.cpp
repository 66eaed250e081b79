/*
 * Implements the C entry points on top of one process-wide registry that maps 16-bit client
 * numbers to shared connections. An entry point that returns a result code hands its work to
 * Attempt, mostly through Query or Send, and Attempt turns exceptions into that code and keeps
 * their text for get_last_error_msg. The registry's mutex is held only inside the registry's own
 * operations; work on a connection that was looked up runs after its release. Destroyed clients
 * move to a second list, where flush_clients still reaches them.
 */
#include "platform/relay/client/ostrel_client.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <memory>
#include <system_error>

#include "platform/relay/client/client_connection.h"

namespace Orvane::Relay {
namespace {

using Ostrel::ClientConnection;
using SharedConnection = std::shared_ptr<ClientConnection>;

constexpr std::uint64_t LargestUShort = std::numeric_limits<std::uint16_t>::max();

ORVANE_EXCEPTION(UnknownClient, Exception);
ORVANE_EXCEPTION(RegistryLockFailure, Exception);

// Kept per thread, so get_last_error_msg has to be called on the thread whose call failed. A later
// success leaves the old text in place.
thread_local std::string lastError;

// The clients of the process by number, and the destroyed ones that are still taking their leave.
class ClientRegistry {
public:
    ~ClientRegistry() {
        for (const auto& [number, connection] : live) {
            connection->Retire(false);
        }
    }

    // Numbers are not reused until they wrap, so that a stale one is reported and not taken for another client.
    std::uint16_t Add(Ostrel::ConnectionSettings settings) {
        const auto lock = Lock();
        // After 65535 the increment wraps to 0, which is skipped, so the search goes on at 1 and
        // passes over numbers still in use.
        do {
            ++lastNumber;
        } while (lastNumber == 0 || live.contains(lastNumber));
        live.emplace(lastNumber, std::make_shared<ClientConnection>(std::move(settings), Log));
        return lastNumber;
    }

    SharedConnection Get(std::uint16_t number) {
        const auto lock = Lock();
        // The pointer is copied before the lock is released, so the connection outlives a
        // concurrent Retire for as long as the caller holds it.
        return Find(number)->second;
    }

    void Retire(std::uint16_t number, bool leaveRoom) {
        const auto lock = Lock();
        // Ended connections are dropped only here, so one that has ended stays listed until the
        // next client is destroyed.
        std::erase_if(retiring, [](const SharedConnection& connection) { return connection->HasEnded(); });
        // Once extracted, the number is unknown to Find, so destroying a client twice yields
        // ClientNotFound.
        retiring.push_back(live.extract(Find(number)).mapped());
        retiring.back()->Retire(leaveRoom);
    }

    std::vector<SharedConnection> All() {
        const auto lock = Lock();
        std::vector<SharedConnection> all = retiring;
        for (const auto& [number, connection] : live) {
            all.push_back(connection);
        }
        return all;
    }

    Ostrel::ClientLog Log;

private:
    using Table = std::map<std::uint16_t, SharedConnection>;

    std::unique_lock<std::mutex> Lock() {
        try {
            return std::unique_lock(mutex);
        } catch (const std::system_error& error) {
            // A mutex reports a failed lock as std::system_error. The separate type lets Attempt
            // tell that from system errors thrown by the work itself.
            throw RegistryLockFailure(error.what());
        }
    }

    // Callers must hold the mutex, and be done with the iterator before they release it.
    Table::iterator Find(std::uint16_t number) {
        const auto found = live.find(number);
        if (found == live.end()) {
            throw UnknownClient("Client {0} not found", number);
        }
        return found;
    }

    std::mutex mutex;
    Table live;
    std::vector<SharedConnection> retiring;
    std::uint16_t lastNumber = 0;
};

ClientRegistry& Clients() {
    static ClientRegistry registry;
    return registry;
}

// Turns what `work` throws into a result: `failure`, unless the registry has a code of its own for it.
template <typename Work>
ResultCode Attempt(ResultCode failure, Work work) {
    try {
        work();
        return ResultCode::Success;
    } catch (const std::exception& error) {
        lastError = error.what();
        // The registry's own exceptions win over `failure`: get_statistics on a destroyed client
        // returns ClientNotFound, not ConnectionStatusMutexError.
        if (dynamic_cast<const UnknownClient*>(&error)) {
            return ResultCode::ClientNotFound;
        }
        return dynamic_cast<const RegistryLockFailure*>(&error) ? ResultCode::ClientRegistryMutexError : failure;
    }
}

template <typename Work>
ResultCode Query(std::uint16_t client, Work work) {
    // The temporary shared pointer lives until the full expression ends, so the connection stays
    // alive while `work` runs, even if another thread destroys the client meanwhile.
    return Attempt(ResultCode::ConnectionStatusMutexError, [&] { work(*Clients().Get(client)); });
}

template <typename Work>
ResultCode Send(std::uint16_t client, Work work) {
    return Attempt(ResultCode::SendTaskError, [&] { work(*Clients().Get(client)); });
}

template <typename Write>
ResultCode SendBytes(std::uint16_t client, const NetworkObjectId& id, std::uint16_t field, const NetworkBuffer& value) {
    return Send(client, [&](ClientConnection& connection) {
        // The bytes are copied into the message, so the caller may reuse its buffer once the call
        // returns.
        connection.SendField(id, Write{id, field, {value.Bytes().begin(), value.Bytes().end()}});
    });
}

std::pair<std::string, std::uint16_t> SplitAddress(std::string_view address) {
    const std::size_t colon = address.rfind(':');
    const std::string_view portText = colon == address.npos ? "" : address.substr(colon + 1);
    std::uint16_t port = 0;
    const char* end = portText.data() + portText.size();
    // "localhost:5055" gives port 5055. "host:12x" stops before the end. "host:70000" is read to
    // the end but overflows, which leaves the port at 0, the same as a missing colon or an empty
    // port; that is why the zero check also covers those. A colon at position 0 means an empty
    // host.
    if (std::from_chars(portText.data(), end, port).ptr != end || port == 0 || colon == 0) {
        throw FormatException("Invalid server address {0}", address);
    }
    return {std::string(address.substr(0, colon)), port};
}

} // namespace

ResultCode create_client(std::uint64_t connectionId, const char* address, std::uint64_t memberId, std::uint64_t roomId,
                         const NetworkBuffer* privateKey, std::uint64_t disconnectTimeInSec,
                         std::uint16_t* client) noexcept {
    return Attempt(ResultCode::CreateClientError, [&] {
        // Refused and not cut down, because 65537 would otherwise become 1 and the client would
        // share its object ids with connection 1.
        if (connectionId > LargestUShort) {
            throw ArgumentOutOfRangeException("Connection id {0} does not fit an object id", connectionId);
        }
        // Of the settings below, the timeout is clamped to 1..65535 where the connection id is
        // refused: 0 seconds becomes 1, and 100000 becomes 65535.
        const auto [host, port] = SplitAddress(address);
        *client = Clients().Add({
            .Host = host,
            .Port = port,
            .RoomId = roomId,
            .MemberId = memberId,
            .ConnectionId = static_cast<std::uint16_t>(connectionId),
            .PrivateKey = {privateKey->Bytes().begin(), privateKey->Bytes().end()},
            .DisconnectSeconds =
                static_cast<std::uint16_t>(std::clamp<std::uint64_t>(disconnectTimeInSec, 1, LargestUShort)),
        });
    });
}

ResultCode destroy_client(std::uint16_t client) noexcept {
    return Attempt(ResultCode::SendTaskError, [&] { Clients().Retire(client, true); });
}

ResultCode destroy_client_without_disconnect(std::uint16_t client) noexcept {
    return Attempt(ResultCode::SendTaskError, [&] { Clients().Retire(client, false); });
}

ResultCode get_connection_status(std::uint16_t client, ConnectionStatus* status) noexcept {
    return Query(client, [&](ClientConnection& connection) { *status = connection.Status(); });
}

ResultCode get_statistics(std::uint16_t client, Statistics* statistics) noexcept {
    return Query(client, [&](ClientConnection& connection) { *statistics = connection.Statistics(); });
}

ResultCode get_server_time(std::uint16_t client, std::uint64_t* milliseconds) noexcept {
    return Query(client, [&](ClientConnection& connection) { *milliseconds = connection.ServerTime(); });
}

// The count is cleared before the lookup, so a failed call reads as an empty batch.
ResultCode receive(std::uint16_t client, S2CCommand* commands, std::uint16_t* count) noexcept {
    *count = 0;
    return Query(client, [&](ClientConnection& connection) {
        *count = static_cast<std::uint16_t>(connection.Receive({commands, MaxCommandsPerReceive}));
    });
}

ResultCode attach_to_room(std::uint16_t client) noexcept {
    return Send(client, [](ClientConnection& connection) { connection.SendReliably(Ostrel::Attach()); });
}

ResultCode detach_from_room(std::uint16_t client) noexcept {
    return Send(client, [](ClientConnection& connection) { connection.SendReliably(Ostrel::Detach()); });
}

// The group matters only for UnreliableOrdered, where it is taken modulo the eight ordered lanes.
// Groups 2 and 10 both map to lane 4, so a late message of one can be dropped because of the
// other.
ResultCode set_channel(std::uint16_t client, ReliabilityGuarantees guarantees, std::uint8_t group) noexcept {
    return Send(client, [&](ClientConnection& connection) { connection.SetLane(Ostrel::LaneFor(guarantees, group)); });
}

ResultCode create_object(std::uint16_t client, std::uint16_t objectTemplate, std::uint64_t accessGroup,
                         NetworkObjectId* objectId) noexcept {
    return Send(client,
                [&](ClientConnection& connection) { *objectId = connection.BeginObject(objectTemplate, accessGroup); });
}

ResultCode created_object(std::uint16_t client, const NetworkObjectId* objectId, std::int32_t roomOwner) noexcept {
    return Send(client, [&](ClientConnection& connection) { connection.CompleteObject(*objectId, roomOwner != 0); });
}

ResultCode delete_object(std::uint16_t client, const NetworkObjectId* objectId) noexcept {
    return Send(client,
                [&](ClientConnection& connection) { connection.SendReliably(Ostrel::DeleteObject{*objectId}); });
}

ResultCode set_long_value(std::uint16_t client, const NetworkObjectId* objectId, std::uint16_t field,
                          std::int64_t value) noexcept {
    return Send(client, [&](ClientConnection& connection) {
        connection.SendField(*objectId, Ostrel::SetLong{*objectId, field, value});
    });
}

ResultCode set_double_value(std::uint16_t client, const NetworkObjectId* objectId, std::uint16_t field,
                            double value) noexcept {
    return Send(client, [&](ClientConnection& connection) {
        connection.SendField(*objectId, Ostrel::SetDouble{*objectId, field, value});
    });
}

ResultCode set_structure(std::uint16_t client, const NetworkObjectId* objectId, std::uint16_t field,
                         const NetworkBuffer* value) noexcept {
    return SendBytes<Ostrel::SetStructure>(client, *objectId, field, *value);
}

ResultCode add_item(std::uint16_t client, const NetworkObjectId* objectId, std::uint16_t field,
                    const NetworkBuffer* item) noexcept {
    return SendBytes<Ostrel::AddItem>(client, *objectId, field, *item);
}

ResultCode send_event(std::uint16_t client, const NetworkObjectId* objectId, std::uint16_t field,
                      const NetworkBuffer* event) noexcept {
    return SendBytes<Ostrel::SendEvent>(client, *objectId, field, *event);
}

// After one round trip of each client the servers have handled everything; after another, what they forwarded is here.
ResultCode flush_clients(std::uint64_t timeoutInMs) noexcept {
    return Attempt(ResultCode::SendTaskError, [&] {
        // One deadline covers both rounds of all clients: with three clients and 500 ms, the six
        // round trips share those 500 ms.
        const auto deadline = Ostrel::SteadyClock::now() + std::chrono::milliseconds(timeoutInMs);
        const std::vector<SharedConnection> connections = Clients().All();
        // Every client must finish the first round before any starts the second. If B made both
        // its trips before A's first, something A sent could still be on its way to B.
        for (int round = 0; round < 2; ++round) {
            for (const SharedConnection& connection : connections) {
                if (!connection->AwaitRoundTrip(deadline)) {
                    throw TimeoutException("A server did not answer within {0} ms", timeoutInMs);
                }
            }
        }
        // Reached only when no trip timed out, so after a TimeoutException no client has its
        // arrivals released by this call.
        for (const SharedConnection& connection : connections) {
            connection->ReleaseArrivals();
        }
    });
}

ResultCode hold_arrivals() noexcept {
    return Attempt(ResultCode::SendTaskError, [] {
        for (const SharedConnection& connection : Clients().All()) {
            connection->HoldArrivals();
        }
    });
}

void get_last_error_msg(NetworkBuffer* text) noexcept {
    // Does not pass through Attempt, so reading the text cannot replace it.
    text->AssignText(lastError);
}

void init_logger() noexcept {
    // Needs no client: the first use of Clients creates the registry and its log.
    Clients().Log.Start();
}

void set_max_log_level(OstrelLogLevel level) noexcept {
    Clients().Log.SetMostDetailedLevel(level);
}

void collect_logs(void (*callback)(OstrelLogLevel level, const char* text)) noexcept {
    for (const Ostrel::ClientLog::Line& line : Clients().Log.Take()) {
        // The text belongs to the line, so the callback must copy what it wants to keep. It must
        // not throw either, since an exception leaving this noexcept function ends the process.
        callback(line.Level, line.Text.c_str());
    }
}

} // namespace Orvane::Relay

#pragma once

#include <cstdint>
#include <string>

namespace Orvane::Relay {

enum class ConnectionStatus : std::int32_t {
    Connecting,
    Connected,
    DisconnectedByIOError,       // the host has no address, or the socket failed
    RetransmitOverflow,          // the server is still heard, but nothing that is resent reaches it
    DisconnectedByTimeout,       // the server was silent for the whole disconnect time
    DisconnectedByClientStopped, // the client was destroyed, or a newer one of its member took its place
    DisconnectedByRoomDeleted,
    DisconnectedByMemberDeleted,
    DisconnectedByMaxOutFrames, // too many messages were waiting to be sent, on either side
    DisconnectedByAccessDenied, // unknown room, unknown member or wrong key
};

enum class ReliabilityGuarantees : std::int32_t {
    ReliableUnordered,
    UnreliableUnordered,
    ReliableOrdered,
    UnreliableOrdered,
    ReliableSequence,
};

struct Statistics {
    std::uint64_t LastFrameId = 0; // messages are numbered from 1 as they are sent
    std::uint64_t RttInMs = 0;
    std::uint64_t ReceivePacketCount = 0;
    std::uint64_t SendPacketCount = 0;
    std::uint64_t ReceiveSize = 0;
    std::uint64_t SendSize = 0;

    std::string ToString() const;
};

static_assert(sizeof(Statistics) == 48);

enum class OstrelLogLevel : std::int32_t { Trace, Debug, Info, Warn, Error };

// What the entry points of the client library return.
enum class ResultCode : std::uint8_t {
    Success,
    ClientRegistryMutexError,
    ClientNotFound,
    ConnectionStatusMutexError,
    SendTaskError,
    CreateClientError,
};

} // namespace Orvane::Relay

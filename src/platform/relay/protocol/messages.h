#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "platform/relay/records/commands.h"

// What client and server say to each other. A packet is one message: its index in `Message`, then its members in
// order, numbers big-endian and bytes after a 16-bit count.
namespace Orvane::Ostrel {

using Relay::NetworkObjectId;

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;
using Digest = std::array<std::uint8_t, 32>;

// The server opens with a challenge and the client answers with a hash of it and the key, so the key never travels.
struct Challenge {
    Digest Nonce;
};

struct Hello {
    std::uint64_t RoomId;
    std::uint64_t MemberId;
    std::uint16_t ConnectionId;
    std::uint16_t DisconnectSeconds;
    Digest Proof;
};

struct Welcome {};

struct RoomClock {
    std::uint64_t Milliseconds;
    bool IsHeld; // the clock stands still until the server moves it
};

// Sent back by the server once it has handled everything that came before.
struct Echo {
    std::uint64_t Number;
};

struct Attach {};
struct Detach {};
struct Leave {};

struct MemberNotice {
    Relay::CommandType Type;
    std::uint64_t MemberId;
};

struct CreateObject {
    NetworkObjectId Id;
    std::uint16_t Template;
    std::uint64_t AccessGroup;
};

struct CreatedObject {
    NetworkObjectId Id;
    bool GiveToRoom;
};

struct DeleteObject {
    NetworkObjectId Id;
};

template <Relay::FieldType Kind, typename ValueType>
struct FieldWrite {
    NetworkObjectId Id;
    std::uint16_t Field;
    ValueType Value;
};

using SetLong = FieldWrite<Relay::FieldType::Long, std::int64_t>;
using SetDouble = FieldWrite<Relay::FieldType::Double, double>;
using SetStructure = FieldWrite<Relay::FieldType::Structure, Bytes>;
using SendEvent = FieldWrite<Relay::FieldType::Event, Bytes>;
using AddItem = FieldWrite<Relay::FieldType::Items, Bytes>;

// New kinds go at the end.
using Message =
    std::variant<Challenge, Hello, Welcome, RoomClock, Echo, Attach, Detach, Leave, MemberNotice, CreateObject,
                 CreatedObject, DeleteObject, SetLong, SetDouble, SetStructure, SendEvent, AddItem>;

inline constexpr std::size_t MaxPacketSize = Relay::NetworkBuffer::Capacity + 32;

Bytes Serialize(const Message& message);

// Nothing, unless the packet is exactly one well-formed message.
std::optional<Message> Parse(ByteView packet);

// Unpredictable bytes, for challenges and member keys.
Digest RandomDigest();

Digest ProveKey(const Digest& nonce, ByteView key);

// Takes the same time wherever the two differ.
bool IsSameProof(const Digest& first, const Digest& second);

} // namespace Orvane::Ostrel

/*
 * Converts messages to packets and back by walking the members of each body in declaration order,
 * so the struct definitions and the order of the variant are the wire format. Serialize writes the
 * variant index and then each member through a PacketWriter overload; Parse uses that index to
 * pick a reader from a table built from the same variant. A new member type therefore needs both a
 * Write and a matching Read. The digest functions at the end wrap libsodium for the handshake.
 */
#include "platform/relay/protocol/messages.h"

#include <algorithm>
#include <bit>
#include <concepts>

#include <boost/pfr/core.hpp>
#include <sodium.h>

namespace Orvane::Ostrel {
namespace {

using Relay::CommandType;

class PacketWriter {
public:
    template <std::integral Number>
    void Write(Number number) {
        // Most significant byte first: 258 as a 16-bit number goes out as 01 02. The shift must be
        // signed, because the loop ends when it falls to -8.
        for (int shift = 8 * (sizeof(Number) - 1); shift >= 0; shift -= 8) {
            Packet.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(number) >> shift));
        }
    }

    void Write(double number) { Write(std::bit_cast<std::uint64_t>(number)); }
    void Write(CommandType type) { Write(static_cast<std::uint8_t>(type)); }
    void Write(const Digest& digest) { Packet.insert(Packet.end(), digest.begin(), digest.end()); }

    void Write(const Bytes& bytes) {
        Write(static_cast<std::uint16_t>(bytes.size()));
        Packet.insert(Packet.end(), bytes.begin(), bytes.end());
    }

    void Write(const NetworkObjectId& id) {
        Write(id.Id());
        Write(id.IsRoomOwner());
        Write(id.MemberId());
        Write(id.ConnectionId());
    }

    Bytes Packet;
};

// After its first fault it goes on reading zeros, so that a message is judged once, at its end.
class PacketReader {
public:
    explicit PacketReader(ByteView packet) : rest(packet) {}

    bool IsSoundAndExhausted() const { return isSound && rest.empty(); }

    template <std::integral Number>
    Number Read() {
        std::uint64_t bits = 0;
        for (const std::uint8_t byte : Take(sizeof(Number))) {
            bits = bits << 8 | byte;
        }
        return static_cast<Number>(bits);
    }

    template <std::integral Number>
    void Read(Number& number) {
        number = Read<Number>();
    }

    void Read(double& number) { number = std::bit_cast<double>(Read<std::uint64_t>()); }
    void Read(Digest& digest) { std::ranges::copy(Take(digest.size()), digest.begin()); }

    // Only member notices name a command type.
    void Read(CommandType& type) {
        type = static_cast<CommandType>(Read<std::uint8_t>());
        // A range check, so the member kinds have to stay adjacent in CommandType.
        isSound &= type >= CommandType::MemberConnected && type <= CommandType::MemberDetached;
    }

    void Read(Bytes& bytes) {
        // A count beyond the rest of the packet yields an empty view, so a false count of 65535
        // allocates nothing.
        const ByteView taken = Take(Read<std::uint16_t>());
        isSound &= taken.size() <= Relay::NetworkBuffer::Capacity;
        bytes.assign(taken.begin(), taken.end());
    }

    // Braces read from left to right.
    void Read(NetworkObjectId& id) {
        id = NetworkObjectId{Read<std::uint32_t>(), Read<bool>(), Read<std::uint64_t>(), Read<std::uint16_t>()};
    }

private:
    ByteView Take(std::size_t count) {
        if (count > rest.size()) {
            // Nothing is consumed on a shortage. With 3 bytes left, an 8-byte read gives 0 and a
            // following 2-byte read still gets real bytes, but isSound never turns true again, so
            // Parse rejects the message anyway.
            isSound = false;
            return {};
        }
        const ByteView taken = rest.first(count);
        rest = rest.subspan(count);
        return taken;
    }

    ByteView rest;
    bool isSound = true;
};

template <typename Body>
Message ReadBody(PacketReader& reader) {
    // Value-initialized, so a digest that could not be read stays zero.
    Body body{};
    boost::pfr::for_each_field(body, [&](auto& member) { reader.Read(member); });
    return body;
}

template <typename... Bodies>
constexpr auto BodyReadersOf(std::type_identity<std::variant<Bodies...>>) {
    // Entry i reads alternative i, which matches the index that Serialize writes.
    return std::array{&ReadBody<Bodies>...};
}

void StartCryptography() {
    // Runs once, even with several threads. sodium_init returns 1 when the library was already
    // started, which counts as success too.
    static const bool started = sodium_init() >= 0;
    if (!started) {
        throw InvalidOperationException("The cryptography library could not be started");
    }
}

} // namespace

Bytes Serialize(const Message& message) {
    PacketWriter writer;
    writer.Packet.reserve(64);
    // An Echo, at index 4, becomes nine bytes: 04 and its 64-bit number.
    writer.Write(static_cast<std::uint8_t>(message.index()));
    const auto writeMember = [&](const auto& member) { writer.Write(member); };
    std::visit([&](const auto& body) { boost::pfr::for_each_field(body, writeMember); }, message);
    return std::move(writer.Packet);
}

std::optional<Message> Parse(ByteView packet) {
    static constexpr auto BodyReaders = BodyReadersOf(std::type_identity<Message>());
    // The empty check has to come first, since front() needs at least one byte. With 17 kinds, a
    // first byte of 17 or more is rejected.
    if (packet.empty() || packet.front() >= BodyReaders.size()) {
        return std::nullopt;
    }
    PacketReader reader(packet.subspan(1));
    Message message = BodyReaders[packet.front()](reader);
    if (!reader.IsSoundAndExhausted()) {
        return std::nullopt;
    }
    return message;
}

Digest RandomDigest() {
    StartCryptography();
    Digest digest;
    randombytes_buf(digest.data(), digest.size());
    return digest;
}

Digest ProveKey(const Digest& nonce, ByteView key) {
    StartCryptography();
    Digest proof;
    // The nonce serves as the hash key and the member's key as the hashed input. The 32-byte nonce
    // fits libsodium's limits for hash keys, and the member's key is not bound by them.
    crypto_generichash(proof.data(), proof.size(), key.data(), key.size(), nonce.data(), nonce.size());
    return proof;
}

bool IsSameProof(const Digest& first, const Digest& second) {
    return sodium_memcmp(first.data(), second.data(), first.size()) == 0;
}

} // namespace Orvane::Ostrel

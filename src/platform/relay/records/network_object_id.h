/*
 * Defines a 24-byte value that identifies an object, with the equality and hash that let it serve
 * as a key and the hook that lets fmt print it. Ids are built through the two factories, one for
 * each kind of owner, and do not change a part afterwards.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/text/to_string_formatter.h"

namespace Orvane::Relay {

// Names one network object of a room: a number within its owner, which is the room or one connection of a member.
class NetworkObjectId {
public:
    static const NetworkObjectId Empty;

    constexpr NetworkObjectId() = default;
    constexpr NetworkObjectId(std::uint32_t id, bool isRoomOwner, std::uint64_t memberId, std::uint16_t connectionId)
        : id(id), isRoomOwner(isRoomOwner), memberId(memberId), connectionId(connectionId) {}

    static constexpr NetworkObjectId CreateRoomObjectId(std::uint32_t id) { return {id, true, 0, 0}; }

    // The member comes first here but the number comes first in the constructor; swapped integers
    // would convert without an error.
    static constexpr NetworkObjectId CreateMemberObjectId(std::uint64_t memberId, std::uint32_t id,
                                                          std::uint16_t connectionId) {
        return {id, false, memberId, connectionId};
    }

    constexpr std::uint32_t Id() const { return id; }
    constexpr bool IsRoomOwner() const { return isRoomOwner; }
    constexpr std::uint64_t MemberId() const { return memberId; }
    constexpr std::uint16_t ConnectionId() const { return connectionId; }

    // Compares the padding too, which is harmless as long as it stays zero.
    constexpr bool operator==(const NetworkObjectId&) const = default;

    // Unsigned arithmetic, so overflow simply wraps. Multiplication binds tighter than the
    // exclusive or: room object 1 goes 1, 397 ^ 1 = 396, 157212, 62413164.
    constexpr std::int32_t GetHashCode() const {
        std::uint32_t hash = id;
        hash = hash * 397 ^ (isRoomOwner ? 1 : 0);
        hash = hash * 397 ^ static_cast<std::uint32_t>(memberId ^ memberId >> 32);
        hash = hash * 397 ^ connectionId;
        return static_cast<std::int32_t>(hash);
    }

    std::string ToString() const;

private:
    // The padding is spelt out so that it is always zero.
    std::uint32_t id = 0;
    bool isRoomOwner = false;
    std::array<std::uint8_t, 3> ownerPadding{};
    std::uint64_t memberId = 0;
    std::uint16_t connectionId = 0;
    std::array<std::uint8_t, 6> tailPadding{};
};

// Defined out here because the class is still incomplete inside its own body.
inline constexpr NetworkObjectId NetworkObjectId::Empty{};

static_assert(sizeof(NetworkObjectId) == 24);

} // namespace Orvane::Relay

template <>
struct std::hash<Orvane::Relay::NetworkObjectId> {
    std::size_t operator()(const Orvane::Relay::NetworkObjectId& id) const noexcept {
        // Going through the unsigned type keeps a negative hash code from being sign-extended to
        // 64 bits.
        return static_cast<std::uint32_t>(id.GetHashCode());
    }
};

template <>
struct fmt::formatter<Orvane::Relay::NetworkObjectId> : Orvane::ToStringFormatter {};
